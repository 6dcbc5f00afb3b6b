// Note names typed on the keyboard for the notes circle.
#include "NoteKeyEntry.h"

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

} // namespace
