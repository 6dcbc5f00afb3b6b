// The names the user reads in each style, for spellings and pitch classes.
#include "model/NoteNames.h"
#include "model/NoteSpelling.h"
#include "model/SpellingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kelvaro;

namespace {

// EveryBoardSpellingNamedDistinctly loops over this array, so a style added to the enum is checked
// for clashing names only once it is listed here too.
constexpr NoteNameStyle Styles[] = {NoteNameStyle::English, NoteNameStyle::German,
                                    NoteNameStyle::Solfege};

// Each row feeds the stored form: a letter in either case, an octave that may be -1, then up to
// two equal accidentals. The octave is checked but never shown, so "A4s" reads A♯. Text that
// breaks the form, such as the mixed "c2sf" or the triple "c2sss", gives an empty name in every
// style rather than a partial one.
TEST(NoteNames, SpellingsInEveryStyle) {
    const struct {
        const char* spelling;
        const char* english;
        const char* german;
        const char* solfege;
    } cases[] = {
        {"c3", "C", "C", "Do"},
        {"d3", "D", "D", "Re"},
        {"e1", "E", "E", "Mi"},
        {"f3", "F", "F", "Fa"},
        {"g3", "G", "G", "Sol"},
        {"a2", "A", "A", "La"},
        {"b1", "B", "H", "Si"},
        {"f1s", "F♯", "F♯", "Fa♯"},
        {"e2f", "E♭", "E♭", "Mi♭"},
        {"c2ss", "C♯♯", "C♯♯", "Do♯♯"},
        {"e2ff", "E♭♭", "E♭♭", "Mi♭♭"},
        // B's German names shift by the flat it already carries.
        {"b1f", "B♭", "B", "Si♭"},
        {"b1ff", "B♭♭", "B♭", "Si♭♭"},
        {"b2s", "B♯", "H♯", "Si♯"},
        {"b2ss", "B♯♯", "H♯♯", "Si♯♯"},
        {"A4s", "A♯", "A♯", "La♯"},
        {"b-1f", "B♭", "B", "Si♭"}, // a five-string bass's lowest octave
        {"F0s", "F♯", "F♯", "Fa♯"},
        {"b-1x", "", "", ""},
        // No spelling, no name.
        {"", "", "", ""},
        {"h2", "", "", ""},
        {"c", "", "", ""},
        {"cx", "", "", ""},
        {"c2x", "", "", ""},
        {"c2sf", "", "", ""},
        {"c2sss", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        EXPECT_EQ(noteName(c.spelling, NoteNameStyle::English), c.english);
        EXPECT_EQ(noteName(c.spelling, NoteNameStyle::German), c.german);
        EXPECT_EQ(noteName(c.spelling, NoteNameStyle::Solfege), c.solfege);
    }
}

// A pitch class that falls on a natural gets that one name, without its enharmonic spellings: 0 is
// C, not also B♯. One between two naturals gets the sharp of the lower and the flat of the upper.
// Both ends are probed from outside, as -1 and 12 must give an empty list and not wrap round.
TEST(NoteNames, PitchClassesSharpNameFirst) {
    const struct {
        int pitchClass;
        std::vector<std::string> english;
        std::vector<std::string> german;
        std::vector<std::string> solfege;
    } cases[] = {
        {0, {"C"}, {"C"}, {"Do"}},
        {1, {"C♯", "D♭"}, {"C♯", "D♭"}, {"Do♯", "Re♭"}},
        {3, {"D♯", "E♭"}, {"D♯", "E♭"}, {"Re♯", "Mi♭"}},
        {4, {"E"}, {"E"}, {"Mi"}},
        {6, {"F♯", "G♭"}, {"F♯", "G♭"}, {"Fa♯", "Sol♭"}},
        {8, {"G♯", "A♭"}, {"G♯", "A♭"}, {"Sol♯", "La♭"}},
        {10, {"A♯", "B♭"}, {"A♯", "B"}, {"La♯", "Si♭"}},
        {11, {"B"}, {"H"}, {"Si"}},
        {-1, {}, {}, {}},
        {12, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitchClass);
        EXPECT_EQ(pitchClassNames(c.pitchClass, NoteNameStyle::English), c.english);
        EXPECT_EQ(pitchClassNames(c.pitchClass, NoteNameStyle::German), c.german);
        EXPECT_EQ(pitchClassNames(c.pitchClass, NoteNameStyle::Solfege), c.solfege);
    }
    // The single-string form joins the same names with a slash, and no names give an empty string.
    EXPECT_EQ(pitchClassName(10, NoteNameStyle::German), "A♯/B");
    EXPECT_EQ(pitchClassName(9, NoteNameStyle::Solfege), "La");
    EXPECT_EQ(pitchClassName(12, NoteNameStyle::English), "");
}

// Every spelling of the fretboard has a name in every style, and spellings
// of one sound share a name only when they are one spelling: a style that
// confused two notes would show the wrong one.
TEST(NoteNames, EveryBoardSpellingNamedDistinctly) {
    const SpellingTable table;
    for (const NoteNameStyle style : Styles) {
        SCOPED_TRACE(static_cast<int>(style));
        for (int stringNo = 1; stringNo <= table.strings(); ++stringNo) {
            for (int fret = 0; fret < SpellingTable::Frets; ++fret) {
                // The list starts afresh at each position. Names carry no octave, so the same name
                // rightly returns at other frets, and only spellings of one position may be
                // compared.
                std::vector<std::string> names;
                for (const Spelling& spelling : table.spellingsAt({stringNo, fret})) {
                    SCOPED_TRACE(spelling.text());
                    const std::string name = noteName(spelling, style);
                    EXPECT_FALSE(name.empty());
                    EXPECT_EQ(noteName(spelling.text(), style), name); // the stored form's name

                    // Counting comes before the push; afterwards the name would find itself and
                    // the count could never be 0.
                    EXPECT_EQ(std::count(names.begin(), names.end(), name), 0);
                    names.push_back(name);
                }
            }
        }
    }
}

} // namespace
