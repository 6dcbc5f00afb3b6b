/*
 * Checks how a single spelling is parsed and classified, and how the list of spellings for one
 * fretboard cell is thinned out or searched. The list tests write cells as text such as "d2 c2ss
 * e2ff" and turn both input and expectation into lists with the same helper, so order counts in
 * the comparison. The value tests parse one spelling at a time and dereference the result
 * directly, so their texts must all be valid.
 */
#include "model/NoteSpelling.h"

#include "model/TextSplit.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The spellings of a cell written as its text form ("d2 c2ss e2ff").
SpellingList spellings(std::string_view cell) {
    SpellingList list;
    // A word that does not parse makes value() throw, so a typing slip in a case fails the test
    // instead of shortening the list.
    for (const std::string& word : splitText(cell, " "))
        list.push_back(Spelling::parse(word).value());
    return list;
}

// The two flags say which double accidentals stay: with flats alone set, "c2s b1ss d2f" loses b1ss
// and keeps both single accidentals.
struct DropCase {
    const char* cell;
    bool sharps;
    bool flats;
    const char* expected;
};

TEST(NoteSpelling, DropDoubleAccidentals) {
    const DropCase cases[] = {
        {"d2 c2ss e2ff", false, false, "d2"},       {"d2 c2ss e2ff", true, false, "d2 c2ss"},
        {"d2 c2ss e2ff", false, true, "d2 e2ff"},   {"d2 c2ss e2ff", true, true, "d2 c2ss e2ff"},
        {"g2s a2f", false, false, "g2s a2f"},       {"c2s b1ss d2f", false, true, "c2s d2f"},
        {"b-1 c0f a-1ss", false, false, "b-1 c0f"}, // below the guitar's octaves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.sharps ? " +ss" : "") + (c.flats ? " +ff" : ""));
        SpellingList list = spellings(c.cell);
        dropDoubleAccidentals(list, c.sharps, c.flats);
        EXPECT_EQ(list, spellings(c.expected));
    }
}

// One call removes at most one double sharp and one double flat. That is enough for a real cell:
// the seven naturals differ in pitch, so a given pitch has at most one spelling of each kind.
TEST(NoteSpelling, DropDeletesOnlyTheFirstDouble) {
    SpellingList list = spellings("a1ss b1ss c1ff d1ff");
    dropDoubleAccidentals(list, false, false);
    EXPECT_EQ(list, spellings("b1ss d1ff"));
}

// The first single flat in the cell wins over the fallback; without one the fallback comes back
// unchanged.
TEST(NoteSpelling, PreferFlatSpelling) {
    const struct {
        const char* cell;
        const char* fallback;
        const char* preferred;
    } cases[] = {
        {"c2s b1ss d2f", "c2s", "d2f"}, {"d2 c2ss e2ff", "d2", "d2"}, // a double flat is no choice
        {"e3 f3f", "e3", "f3f"},        {"f3 e3s g3ff", "f3", "f3"},
        {"a-1s b-1f", "a-1s", "b-1f"}, // below the guitar's octaves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(preferFlatSpelling(spellings(c.cell), *Spelling::parse(c.fallback)),
                  *Spelling::parse(c.preferred));
    }
}

// The accidental moves in front of the letter and the octave goes. The letter may be in either
// case, but an accidental must be lower case: "E1S" shows a plain E.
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

// The class wraps at both ends: b1s is 11 + 1 = 12, so 0, and c4ff is 0 - 2 = -2, so 10.
TEST(SpellingValue, PitchClass) {
    const std::pair<const char*, int> cases[] = {
        {"c2", 0},   {"b1s", 0},  {"d2ff", 0},  {"a1s", 10},  {"b1f", 10},  {"E1", 4},
        {"F1f", 4},  {"g3ss", 9}, {"c4ff", 10}, {"b5", 11},   {"c0ff", 10}, {"b-1f", 10},
        {"b-1", 11}, {"f0s", 6},  {"b-1ss", 1}, {"c-1f", 11},
    };
    for (const auto& [text, pitchClass] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Spelling::parse(text)->pitchClass(), pitchClass);
    }
    // The circle's names are the pitch classes in order.
    for (int pitch = 0; pitch < 12; ++pitch) {
        // Circle names have no octave, so one is put after the letter to make them parse: "cs"
        // becomes "c2s".
        const std::string name(CircleNames[size_t(pitch)]);
        EXPECT_EQ(Spelling::parse(name.substr(0, 1) + "2" + name.substr(1))->pitchClass(), pitch)
            << name;
    }
}

// What "common spellings only" asks: no E sharp, B sharp, F flat or C flat,
// and no double accidental, in any octave.
TEST(SpellingValue, CommonSpellings) {
    const std::pair<const char*, bool> cases[] = {
        {"c2", true},   {"e1", true},   {"b3", true},    {"f1s", true},   {"c2s", true},
        {"b1f", true},  {"e2f", true},  {"g2f", true},   {"e1s", false},  {"b2s", false},
        {"f1f", false}, {"c3f", false}, {"a1ss", false}, {"d2ff", false}, {"c1ss", false},
        {"b-1", true},  {"b-1f", true}, {"a-1s", true},  {"b-1s", false}, {"c0f", false},
    };
    for (const auto& [text, common] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Spelling::parse(text)->isCommon(), common);
    }
}

TEST(NoteSpelling, CircleNamesAreTheTwelvePitchClassesInOrder) {
    // A shorter array must stop the test here, before index 11 is read.
    ASSERT_EQ(CircleNames.size(), 12u);
    EXPECT_EQ(CircleNames[0], "c");
    EXPECT_EQ(CircleNames[1], "cs");
    EXPECT_EQ(CircleNames[11], "b");
}

} // namespace
