#include "NoteSpelling.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

struct DropCase {
    const char* cell;
    bool sharps;
    bool flats;
    SpellingList expected;
};

TEST(NoteSpelling, DropDoubleAccidentals) {
    const DropCase cases[] = {
        {"d2 c2ss e2ff", false, false, {"d2"}},
        {"d2 c2ss e2ff", true, false, {"d2", "c2ss"}},
        {"d2 c2ss e2ff", false, true, {"d2", "e2ff"}},
        {"d2 c2ss e2ff", true, true, {"d2", "c2ss", "e2ff"}},
        {"g2s a2f", false, false, {"g2s", "a2f"}},
        {"c2s b1ss d2f", false, true, {"c2s", "d2f"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.sharps ? " +ss" : "") + (c.flats ? " +ff" : ""));
        SpellingList spellings;
        SplitSpellings(c.cell, spellings);
        DropDoubleAccidentals(spellings, c.sharps, c.flats);
        EXPECT_EQ(spellings, c.expected);
    }
}

TEST(NoteSpelling, SplitReplacesPreviousContent) {
    SpellingList spellings{"old"};
    SplitSpellings("d2 c2ss e2ff", spellings);
    EXPECT_EQ(spellings, (SpellingList{"d2", "c2ss", "e2ff"}));
    SplitSpellings("   ", spellings);
    EXPECT_TRUE(spellings.empty());
}

TEST(NoteSpelling, DropDeletesOnlyTheFirstDouble) {
    SpellingList spellings{"a1ss", "b1ss", "c1ff", "d1ff"};
    DropDoubleAccidentals(spellings, false, false);
    EXPECT_EQ(spellings, (SpellingList{"b1ss", "d1ff"}));
}

TEST(NoteSpelling, PreferFlatSpelling) {
    SpellingList spellings;
    SplitSpellings("c2s b1ss d2f", spellings);
    EXPECT_EQ(PreferFlatSpelling(spellings, "c2s"), "d2f");
    SplitSpellings("d2 c2ss e2ff", spellings);
    EXPECT_EQ(PreferFlatSpelling(spellings, "d2"), "d2");
    SplitSpellings("e3 f3f", spellings);
    EXPECT_EQ(PreferFlatSpelling(spellings, "e3"), "f3f");
    SplitSpellings("f3 e3s g3ff", spellings);
    EXPECT_EQ(PreferFlatSpelling(spellings, "f3"), "f3");
}

TEST(NoteSpelling, DisplayName) {
    const std::pair<const char*, const char*> cases[] = {
        {"e1", "E"},     {"f1s", "#F"}, {"b1f", "bB"}, {"a1ss", "##A"},
        {"b1ff", "bbB"}, {"F2f", "bF"}, {"E1S", "E"},  {"c5", "C"},
    };
    for (const auto& [spelling, name] : cases) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(DisplayName(spelling), name);
    }
}

TEST(NoteSpelling, CircleNamesAreTheTwelvePitchClassesInOrder) {
    ASSERT_EQ(CircleNames.size(), 12u);
    EXPECT_EQ(CircleNames[0], "c");
    EXPECT_EQ(CircleNames[1], "cs");
    EXPECT_EQ(CircleNames[11], "b");
    ASSERT_EQ(NaturalNotes.size(), 29u);
    EXPECT_EQ(NaturalNotes.front(), "E1");
    EXPECT_EQ(NaturalNotes[5], "C2");
    EXPECT_EQ(NaturalNotes.back(), "E5");
}

} // namespace
