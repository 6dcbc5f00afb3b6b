/*
 * Pins the wording of the drill lists: the names of the modes and types and the longer
 * descriptions, each looked up by an index that counts from 0. The expected texts are written out
 * again here, so a change of wording has to be made in both places. An index just outside a list
 * must give an empty string.
 */
#include "DrillTexts.h"

#include "DrillChoice.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(DrillTexts, TheNamesTheListsShow) {
    // The order is the index order: 0 to 2 are the timed modes, 3 to 5 the ones with a number of
    // questions.
    const char* modes[] = {"1min (time mode)", "2min (time mode)", "5min (time mode)",
                           "20 questions",     "50 questions",     "100 questions"};
    const char* types[] = {"Name note", "Show note", "Write note", "Flash", "Visualize"};
    // The array sizes come from their entries, so a mode or type added without its name here stops
    // the build instead of letting the loops read past the end.
    static_assert(std::size(modes) == DrillModeCount && std::size(types) == DrillTypeCount);
    for (int i = 0; i < DrillModeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DrillTexts::modeName(i), QString::fromLatin1(modes[i]));
    }
    for (int i = 0; i < DrillTypeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DrillTexts::typeName(i), QString::fromLatin1(types[i]));
    }
}

// The texts as they have always read, spelling included.
TEST(DrillTexts, TheDescriptionsOfTheDrillTypes) {
    // One entry for each type in index order, as the loop below runs to DrillTypeCount.
    // Neighbouring literals join with nothing between them, so the space at each break belongs to
    // the text.
    const char* descriptions[] = {
        "Name a note shown on the fretboard by clicking it's name in the notes circle.",
        "A note is shown in the staff view. Click the co-responding position on the fretboard. If "
        "\"Force string\" option is checked you must click the note on particular string shown "
        "next to the note.",
        "Write a note shown on the fretboard by moving mouse up and down in the staff view. Move "
        "left from the note for 'flat' sign ot right for 'sharp' sign. Click once to confirm your "
        "answer.",
        "A note is shown in the staff view just for a moment. Click it's value on the fretboard. "
        "It develops short time memory which is essential for advanced sight reading.",
        "This drill is boring but really helps to learn the fretboard. A question is shown and "
        "you need to click note name as an answer but you don't have picture of the fretboard to "
        "assist you-you must imagine it.",
    };
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(DrillTexts::description(type), QString::fromLatin1(descriptions[type]));
    }
}

TEST(DrillTexts, NoTextOutsideTheLists) {
    // The nearest misses on both sides: -1 and 6 for the modes, -1 and 5 for the types below.
    for (const int mode : {-1, DrillModeCount}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(DrillTexts::modeName(mode).isEmpty());
    }
    for (const int type : {-1, DrillTypeCount}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(DrillTexts::typeName(type).isEmpty());
        EXPECT_TRUE(DrillTexts::description(type).isEmpty());
    }
}

} // namespace
