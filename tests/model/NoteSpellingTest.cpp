#include "model/NoteSpelling.h"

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
        SpellingList spellings = splitSpellings(c.cell);
        dropDoubleAccidentals(spellings, c.sharps, c.flats);
        EXPECT_EQ(spellings, c.expected);
    }
}

TEST(NoteSpelling, SplitTakesTheWordsBetweenSpaces) {
    EXPECT_EQ(splitSpellings("d2 c2ss e2ff"), (SpellingList{"d2", "c2ss", "e2ff"}));
    EXPECT_EQ(splitSpellings("  d2   e2ff "), (SpellingList{"d2", "e2ff"}));
    EXPECT_TRUE(splitSpellings("   ").empty());
    EXPECT_TRUE(splitSpellings("").empty());
}

TEST(NoteSpelling, DropDeletesOnlyTheFirstDouble) {
    SpellingList spellings{"a1ss", "b1ss", "c1ff", "d1ff"};
    dropDoubleAccidentals(spellings, false, false);
    EXPECT_EQ(spellings, (SpellingList{"b1ss", "d1ff"}));
}

TEST(NoteSpelling, PreferFlatSpelling) {
    EXPECT_EQ(preferFlatSpelling(splitSpellings("c2s b1ss d2f"), "c2s"), "d2f");
    EXPECT_EQ(preferFlatSpelling(splitSpellings("d2 c2ss e2ff"), "d2"), "d2");
    EXPECT_EQ(preferFlatSpelling(splitSpellings("e3 f3f"), "e3"), "f3f");
    EXPECT_EQ(preferFlatSpelling(splitSpellings("f3 e3s g3ff"), "f3"), "f3");
}

TEST(NoteSpelling, DisplayName) {
    const std::pair<const char*, const char*> cases[] = {
        {"e1", "E"},     {"f1s", "#F"}, {"b1f", "bB"}, {"a1ss", "##A"},
        {"b1ff", "bbB"}, {"F2f", "bF"}, {"E1S", "E"},  {"c5", "C"},
        {"b-1f", "bB"},  {"f0s", "#F"}, {"b-1", "B"}, // below the guitar's octaves
    };
    for (const auto& [spelling, name] : cases) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(displayName(spelling), name);
    }
}

TEST(NoteSpelling, PitchClassOfASpelling) {
    const std::pair<const char*, int> cases[] = {
        {"c2", 0},   {"b1s", 0},  {"d2ff", 0},  {"a1s", 10}, {"b1f", 10}, {"E1", 4},
        {"F1f", 4},  {"g3ss", 9}, {"c4ff", 10}, {"b5", 11},  {"h2", -1},  {"c", -1},
        {"c2x", -1}, {"", -1},    {"b-1f", 10}, {"b-1", 11}, {"f0s", 6},  {"b-", -1},
    };
    for (const auto& [spelling, pitchClass] : cases) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(pitchClassOf(spelling), pitchClass);
    }
    // The circle's names are the pitch classes in order.
    for (int pitch = 0; pitch < 12; ++pitch) {
        const std::string name(CircleNames[size_t(pitch)]);
        EXPECT_EQ(pitchClassOf(name.substr(0, 1) + "2" + name.substr(1)), pitch) << name;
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
