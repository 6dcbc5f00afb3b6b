// The keys named to the user: one line below each drill type's description
// in the briefing, the same for types answered in the same place.
#include "model/DrillChoice.h"
#include "settings/DrillTexts.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(DrillKeysText, TheBriefingIsTheDescriptionWithTheKeysBelow) {
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        const QString keys = DrillTexts::keysLine(type);
        EXPECT_TRUE(keys.startsWith(QStringLiteral("Keys: ")));
        EXPECT_FALSE(keys.contains(QLatin1Char('\n')));
        EXPECT_EQ(DrillTexts::briefing(type), DrillTexts::description(type) + "\n" + keys);
        for (int other = 0; other < DrillTypeCount; ++other)
            EXPECT_EQ(DrillTexts::keysLine(other) == keys,
                      answerKindOf(DrillType(other)) == answerKindOf(DrillType(type)))
                << "against type " << other;
        EXPECT_EQ(DrillTexts::fretboardKeysTip(type).isEmpty(),
                  answerKindOf(DrillType(type)) != AnswerKind::Fretboard);
    }
    for (const int type : {-1, DrillTypeCount}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(DrillTexts::keysLine(type).isEmpty());
        EXPECT_TRUE(DrillTexts::briefing(type).isEmpty());
        EXPECT_TRUE(DrillTexts::fretboardKeysTip(type).isEmpty());
    }
}

} // namespace
