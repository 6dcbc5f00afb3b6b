// The keys named to the user: one line below each drill type's description
// in the briefing, the same for types answered in the same place.
#include "model/DrillChoice.h"
#include "views/DrillTexts.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(DrillKeysText, TheBriefingIsTheDescriptionWithTheKeysBelow) {
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        const QString keys = DrillTexts::keysLine(type, 6);
        EXPECT_TRUE(keys.startsWith(QStringLiteral("Keys: ")));
        EXPECT_FALSE(keys.contains(QLatin1Char('\n')));
        EXPECT_EQ(DrillTexts::briefing(type, 6), DrillTexts::description(type) + "\n" + keys);
        for (int other = 0; other < DrillTypeCount; ++other)
            EXPECT_EQ(DrillTexts::keysLine(other, 6) == keys,
                      answerKindOf(DrillType(other)) == answerKindOf(DrillType(type)))
                << "against type " << other;
        EXPECT_EQ(DrillTexts::fretboardKeysTip(type, 6).isEmpty(),
                  answerKindOf(DrillType(type)) != AnswerKind::Fretboard);
    }
    for (const int type : {-1, DrillTypeCount}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(DrillTexts::keysLine(type, 6).isEmpty());
        EXPECT_TRUE(DrillTexts::briefing(type, 6).isEmpty());
        EXPECT_TRUE(DrillTexts::fretboardKeysTip(type, 6).isEmpty());
    }
}

// The string keys go as far as the instrument's strings.
TEST(DrillKeysText, TheStringKeysFollowTheInstrument) {
    const int showNote = static_cast<int>(DrillType::ShowNote);
    for (const int strings : {4, 6, 7, 8}) {
        SCOPED_TRACE(strings);
        const QString range = QStringLiteral("1 to %1 jump").arg(strings);
        EXPECT_TRUE(DrillTexts::keysLine(showNote, strings).contains(range));
        EXPECT_TRUE(DrillTexts::fretboardKeysTip(showNote, strings).contains(range));
    }
}

} // namespace
