// Note names typed on the keyboard for the notes circle.
#include "drill/NoteKeyEntry.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaro;

namespace {

std::optional<int> typed(const std::string& keys) {
    NoteKeyEntry entry;
    for (const char c : keys)
        entry.type(c);
    return entry.pitchClass();
}

TEST(NoteKeyEntry, LettersAndSignsNameTheirCircleButton) {
    const struct {
        const char* keys;
        std::optional<int> pitchClass;
    } cases[] = {
        {"", std::nullopt}, {"c", 0},
        {"C", 0},           {"c#", 1},
        {"cs", 1},          {"db", 1},
        {"e", 4},           {"e#", 5},
        {"fb", 4},          {"b", 11},
        {"bb", 10},         {"b#", 0},
        {"cb", 11},         {"a", 9},
        {"ab", 8},          {"g#", 8},
        {"c#b", 11}, // one sign a note: a further 'b' starts a B
        {"cd", 2},   // a new letter starts a new note
        {"c#d", 2},         {"x", std::nullopt},
        {"cx", 0},          {"#", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(typed(c.keys), c.pitchClass);
    }
}

TEST(NoteKeyEntry, OnlyNoteKeysAreTakenAndClearStartsAfresh) {
    NoteKeyEntry entry;
    EXPECT_FALSE(entry.type('x'));
    EXPECT_FALSE(entry.type('#')); // a sign needs a letter first
    EXPECT_TRUE(entry.type('f'));
    EXPECT_TRUE(entry.type('#'));
    EXPECT_EQ(entry.pitchClass(), 6);
    entry.clear();
    EXPECT_EQ(entry.pitchClass(), std::nullopt);
}

// What shows while a name is typed, before it is confirmed.
TEST(NoteKeyEntry, ThePendingNameReadsAsTheUserReadsNames) {
    const struct {
        NoteNameStyle style;
        const char* keys;
        const char* pending;
    } cases[] = {
        {NoteNameStyle::English, "", ""},
        {NoteNameStyle::English, "c", "C"},
        {NoteNameStyle::English, "c#", "C\u266F"},
        {NoteNameStyle::English, "Ds", "D\u266F"},
        {NoteNameStyle::English, "bb", "B\u266D"},
        {NoteNameStyle::English, "cx", "C"}, // a key that is no part of a name
        {NoteNameStyle::German, "h", "H"},
        {NoteNameStyle::German, "b", "B"},
        {NoteNameStyle::German, "e#", "E\u266F"},
        {NoteNameStyle::Solfege, "s", "S"},
        {NoteNameStyle::Solfege, "so", "So"},
        {NoteNameStyle::Solfege, "sol", "Sol"},
        {NoteNameStyle::Solfege, "reb", "Re\u266D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        NoteKeyEntry entry(c.style);
        for (const char* k = c.keys; *k; ++k)
            entry.type(*k);
        EXPECT_EQ(entry.pending(), c.pending);
    }
    NoteKeyEntry entry;
    entry.type('f');
    entry.clear();
    EXPECT_EQ(entry.pending(), "");
}

} // namespace
