/*
 * Compares the fretboard's spelling table with a second model that works the spellings out by
 * arithmetic. The model turns each candidate into a pitch and a staff step, then keeps those that
 * sound right and whose natural lies within the string's reach. It yields sets, so the order
 * inside a cell is checked separately, and a few cells written out by hand guard against a mistake
 * shared by table and model.
 */
#include "model/SpellingTable.h"
#include "model/NoteSpelling.h"

#include "SpellingText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// An independent model of the cell rule, by pitch arithmetic: semitones
// above C0 and diatonic steps above C0 for every spelling, then the set of
// spellings of the same pitch whose natural lies on the string.
const std::string Letters = "cdefgab";
// Runs parallel to Letters: the index of a letter there is its index here.
const int LetterSemitone[] = {0, 2, 4, 5, 7, 9, 11};

struct Parsed {
    int pitch;
    int step;
};

// Reads a one-digit octave only, which covers the octaves 0 to 6 used here. For "c2ss" the pitch
// is 24 + 0 + 2 = 26 and the step 14; d2 has the same pitch on step 15.
Parsed parse(const std::string& spelling) {
    const auto letter = static_cast<int>(Letters.find(spelling.at(0)));
    const int octave = spelling.at(1) - '0';
    int pitch = octave * 12 + LetterSemitone[letter];
    for (size_t i = 2; i < spelling.size(); ++i)
        pitch += spelling[i] == 's' ? 1 : -1;
    return {pitch, octave * 7 + letter};
}

const std::map<int, std::string> OpenStrings = {{1, "e3"}, {2, "b2"}, {3, "g2"},
                                                {4, "d2"}, {5, "a1"}, {6, "e1"}};

std::set<std::string> expectedSpellings(int stringNo, int fret) {
    const Parsed open = parse(OpenStrings.at(stringNo));
    const int pitch = open.pitch + fret;
    std::set<std::string> result;
    for (int octave = 0; octave <= 6; ++octave) {
        for (char letter : Letters) {
            for (const std::string suffix : {"", "s", "f", "ss", "ff"}) {
                const std::string s = std::string(1, letter) + char('0' + octave) + suffix;
                const Parsed p = parse(s);
                // The natural may lie from the open string up to two octaves (14 steps) above it.
                // On string 6, fret 0, pitch 16 fits d1ss, e1 and f1f, but d1ss sits on step 8,
                // below the open e1 on step 9, and drops out.
                if (p.pitch == pitch && p.step >= open.step && p.step <= open.step + 14)
                    result.insert(s);
            }
        }
    }
    return result;
}

TEST(SpellingTable, EveryCellFollowsThePitchRule) {
    const SpellingTable table;
    for (int s = 1; s <= 6; ++s) {
        for (int f = 0; f <= 24; ++f) {
            SCOPED_TRACE("string " + std::to_string(s) + " fret " + std::to_string(f));
            const std::vector<std::string> spellings = texts(table.spellingsAt({s, f}));
            // Must stop the test when empty, since front() is called below.
            ASSERT_FALSE(spellings.empty());
            const std::set<std::string> got(spellings.begin(), spellings.end());
            // The set swallows repeats, so a smaller size gives them away.
            EXPECT_EQ(got.size(), spellings.size()) << "duplicate spelling";
            EXPECT_EQ(got, expectedSpellings(s, f));
            // The first is natural or a single sharp and names a circle button.
            const std::string& first = spellings.front();
            // Drops the octave digit, so "c2s" is looked up as "cs".
            const std::string key = first.substr(0, 1) + (first.size() > 2 ? first.substr(2) : "");
            EXPECT_NE(std::find(CircleNames.begin(), CircleNames.end(), key), CircleNames.end())
                << first;
            // The rest ascend on the staff.
            for (size_t i = 2; i < spellings.size(); ++i)
                EXPECT_LT(parse(spellings[i - 1]).step, parse(spellings[i]).step);
        }
    }
}

// Cells written out in full, mostly at the open strings and the last frets, where the string's
// reach cuts spellings off. They also fix the order: the preferred spelling comes first even when
// it is not the lowest on the staff, as in "e2 d2ss f2f".
TEST(SpellingTable, TellingRows) {
    const SpellingTable table;
    const struct {
        int s, f;
        const char* cell;
    } rows[] = {
        {6, 0, "e1 f1f"},   {6, 1, "f1 e1s g1ff"}, {6, 4, "g1s a1f"},     {6, 23, "d3s e3f"},
        {6, 24, "e3 d3ss"}, {5, 0, "a1 b1ff"},     {5, 24, "a3 g3ss"},    {4, 0, "d2 e2ff"},
        {4, 24, "d4 c4ss"}, {3, 0, "g2 a2ff"},     {3, 24, "g4 f4ss"},    {2, 0, "b2 c3f"},
        {2, 23, "a4s b4f"}, {2, 24, "b4 a4ss"},    {1, 0, "e3 f3f"},      {1, 3, "g3 f3ss a3ff"},
        {1, 23, "d5s e5f"}, {1, 24, "e5 d5ss"},    {4, 2, "e2 d2ss f2f"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell);
        EXPECT_EQ(cellText(table.spellingsAt({row.s, row.f})), row.cell);
    }
}

// Strings count from 1 and frets from 0, so each call steps just past one edge of the default
// table.
TEST(SpellingTable, OutsideTheTableIsEmpty) {
    const SpellingTable table;
    EXPECT_TRUE(table.spellingsAt({0, 0}).empty());
    EXPECT_TRUE(table.spellingsAt({7, 0}).empty());
    EXPECT_TRUE(table.spellingsAt({1, 25}).empty());
    EXPECT_TRUE(table.spellingsAt({1, -1}).empty());
}

} // namespace
