/*
 * Pins the English strings of DrillTexts, character for character, against literals kept here.
 * Names and descriptions are looked up by integer index, so the order of the arrays is as much a
 * part of what is checked as their wording. Further tests ask for indexes just outside the lists
 * and for the summary lines, which are built from a time in milliseconds and a list of positions.
 * The tests share no state, so their order does not matter.
 */
#include "views/DrillTexts.h"

#include "model/DrillChoice.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(DrillTexts, TheNamesTheListsShow) {
    const char* modes[] = {"1min (time mode)", "2min (time mode)", "5min (time mode)",
                           "20 questions",     "50 questions",     "100 questions"};
    const char* types[] = {"Name note", "Show note", "Write note",
                           "Flash",     "Visualize", "Hear note"};
    // Ties both arrays to the counts at compile time: a mode or type added without its text here
    // stops the build, before the loops below could index past an array's end.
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

// The texts as they have always read, their spelling mended.
TEST(DrillTexts, TheDescriptionsOfTheDrillTypes) {
    // In the same index order as the type names above, so entry 5 belongs to "Hear note". Adjacent
    // literals join with nothing between them, which is why each broken piece ends in its own
    // space.
    const char* descriptions[] = {
        "Name a note shown on the fretboard by clicking its name in the notes circle.",
        "A note is shown in the staff view. Click the corresponding position on the fretboard. If "
        "\"Force string\" option is checked you must click the note on particular string shown "
        "next to the note.",
        "Write a note shown on the fretboard by moving mouse up and down in the staff view. Move "
        "left from the note for 'flat' sign or right for 'sharp' sign. Click once to confirm your "
        "answer.",
        "A note is shown in the staff view just for a moment. Click its value on the fretboard. "
        "It develops short time memory which is essential for advanced sight reading.",
        "This drill is boring but really helps to learn the fretboard. A question is shown and "
        "you need to click note name as an answer but you don't have picture of the fretboard to "
        "assist you - you must imagine it.",
        "A note is played and nothing is shown. Click a position on the fretboard that sounds the "
        "same pitch, on any string. Press R or click the staff view to hear the note again. It "
        "trains your ear to find on the fretboard what you hear.",
    };
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(DrillTexts::description(type), QString::fromLatin1(descriptions[type]));
    }
}

TEST(DrillTexts, NoTextOutsideTheLists) {
    // The nearest invalid index on either side: valid ones run from 0 to the count less one.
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

TEST(DrillTexts, TheSummarysMedianTimeInTenthsOfASecond) {
    // A time of -1 leaves the label without a value, while 0 is a real time and prints as 0.0 s.
    // Tenths are rounded, not cut off: 2449 gives 2.4, 2450 gives 2.5, and 999 gives 1.0 where
    // cutting would give 0.9.
    const struct {
        int ms;
        const char* line;
    } cases[] = {
        {-1, "median answer time:"},         {0, "median answer time: 0.0 s"},
        {2449, "median answer time: 2.4 s"}, {2450, "median answer time: 2.5 s"},
        {999, "median answer time: 1.0 s"},  {61234, "median answer time: 61.2 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(DrillTexts::medianTimeLine(c.ms), QString::fromLatin1(c.line));
    }
}

TEST(DrillTexts, TheSummarysMissedPositionsAsAGuitaristSaysThem) {
    // Each position is written string first, then fret. The order given is kept, not sorted:
    // strings 6, 1, 3 come out as 6, 1, 3. In the last case six positions give four written out
    // and 6 - 4 = 2 counted.
    const struct {
        std::vector<Position> missed;
        const char* line;
    } cases[] = {
        {{}, "missed: none"},
        {{{6, 5}}, "missed: string 6, fret 5"},
        {{{8, 24}, {7, 3}}, "missed: string 8, fret 24; string 7, fret 3"}, // an 8-string neck
        {{{6, 5}, {1, 0}, {3, 12}},
         "missed: string 6, fret 5; string 1, fret 0; string 3, fret 12"},
        // The summary has room for four; the rest are counted.
        {{{6, 5}, {1, 0}, {3, 12}, {2, 1}, {4, 7}, {5, 3}},
         "missed: string 6, fret 5; string 1, fret 0; string 3, fret 12; string 2, fret 1 and 2 "
         "more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DrillTexts::missedLine(c.missed), QString::fromLatin1(c.line));
    }
}

} // namespace
