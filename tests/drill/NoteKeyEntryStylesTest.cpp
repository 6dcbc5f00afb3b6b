// Note names typed in the German and solfège styles, and the English ones
// kept when the style changes.
#include "drill/NoteKeyEntry.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

using namespace kelvaro;

namespace {

struct TypedCase {
    const char* keys;
    std::optional<int> pitchClass;
};

std::optional<int> typed(NoteNameStyle style, const std::string& keys) {
    NoteKeyEntry entry(style);
    for (const char c : keys)
        entry.type(c);
    return entry.pitchClass();
}

void expectAll(NoteNameStyle style, std::span<const TypedCase> cases) {
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(typed(style, c.keys), c.pitchClass);
    }
}

TEST(NoteKeyEntryStyles, GermanHIsBAndBAloneIsBFlat) {
    const TypedCase cases[] = {
        {"h", 11},   {"H", 11},  {"h#", 0},  {"hs", 0}, {"hb", 10}, {"b", 10},
        {"B", 10},   {"bb", 10}, // the English way still names B flat
        {"b#", 10},              // B is flat already: no sharp of it
        {"bbb", 10},             // a third 'b' starts a new B
        {"c#b", 10},             // one sign a note: the 'b' is a B
        {"eb", 3},   {"ab", 8},  {"cb", 11}, {"f#", 6}, {"ch", 11}, {"x", std::nullopt},
    };
    expectAll(NoteNameStyle::German, cases);
}

TEST(NoteKeyEntryStyles, SolfegeSyllablesWithTheirSigns) {
    const TypedCase cases[] = {
        {"do", 0},
        {"DO", 0},
        {"do#", 1},
        {"dos", 1},
        {"reb", 1},
        {"mi", 4},
        {"mi#", 5},
        {"fa", 5},
        {"fab", 4},
        {"sol", 7},
        {"sols", 8},
        {"la", 9},
        {"lab", 8},
        {"si", 11},
        {"ti", 11},
        {"sib", 10},
        {"tib", 10},
        {"si#", 0},
        {"dore", 2},   // a new syllable starts a new note
        {"do#sol", 7}, // after the sign an 's' begins Sol
        {"dos"
         "i",
         1}, // a sharp Do, then no syllable "i"
        // Half a syllable names nothing yet.
        {"d", std::nullopt},
        {"s", std::nullopt},
        {"so", std::nullopt},
        {"dof", std::nullopt},
        {"c", std::nullopt},
        {"#", std::nullopt},
    };
    expectAll(NoteNameStyle::Solfege, cases);
}

TEST(NoteKeyEntryStyles, RefusedKeysLeaveTheNoteAsItWas) {
    NoteKeyEntry entry(NoteNameStyle::Solfege);
    EXPECT_FALSE(entry.type('#'));
    EXPECT_FALSE(entry.type('c')); // a letter, not a syllable
    EXPECT_TRUE(entry.type('s'));
    EXPECT_FALSE(entry.type('x'));
    EXPECT_TRUE(entry.type('o'));
    EXPECT_TRUE(entry.type('l'));
    EXPECT_TRUE(entry.type('b'));
    EXPECT_FALSE(entry.type('#')); // one sign a note
    EXPECT_EQ(entry.pitchClass(), 6);

    NoteKeyEntry german(NoteNameStyle::German);
    EXPECT_TRUE(german.type('b'));
    EXPECT_FALSE(german.type('#'));
    EXPECT_EQ(german.pitchClass(), 10);
}

// The same keys name another note in another style, and a change of style
// drops a half-typed name instead of reading it the new way.
TEST(NoteKeyEntryStyles, ChangingTheStyleStartsAfresh) {
    NoteKeyEntry entry;
    entry.type('b');
    EXPECT_EQ(entry.pitchClass(), 11);
    entry.setStyle(NoteNameStyle::German);
    EXPECT_EQ(entry.style(), NoteNameStyle::German);
    EXPECT_EQ(entry.pitchClass(), std::nullopt);
    entry.type('b');
    EXPECT_EQ(entry.pitchClass(), 10);
    entry.setStyle(NoteNameStyle::Solfege);
    entry.type('s');
    entry.setStyle(NoteNameStyle::English);
    EXPECT_EQ(entry.pitchClass(), std::nullopt);
    entry.type('b');
    EXPECT_EQ(entry.pitchClass(), 11);
}

} // namespace
