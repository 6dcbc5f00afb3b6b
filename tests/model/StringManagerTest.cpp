/*
 * Checks text search with positions counted from 1, where 0 means no match, and splitting at any
 * of a set of delimiter characters.
 */
#include "StringManager.h"

#include <gtest/gtest.h>

using kelvaro::TextList;
using kelvaro::TStringManager;

namespace {

struct FindCase {
    const char* name;
    const char* pattern;
    const char* text;
    int start;
    // Counted from the beginning of text, not from start: "c" in "abc" from 3 gives 3, not 1.
    int expected;
};

const FindCase FindCases[] = {
    {"match at start", "E1", "E1S", 1, 1},
    {"match inside", "ss", "b1ss", 1, 3},
    {"start past the match", "ss", "b1ss", 4, 0},
    {"start zero counts as one", "E1", "E1", 0, 1},
    {"negative start counts as one", "b", "ab", -5, 2},
    {"empty text", "E1", "", 1, 0},
    {"case matters", "E1", "e1", 1, 0},
    {"start beyond text", "a", "abc", 4, 0},
    {"start on last byte", "c", "abc", 3, 3},
    {"empty pattern never matches", "", "abc", 1, 0},
    {"pattern longer than text", "abcd", "abc", 1, 0},
};

TEST(StringManager, FindTextCases) {
    for (const auto& c : FindCases) {
        // A failed EXPECT_EQ lets the loop go on, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TStringManager::FindText(c.pattern, c.text, c.start), c.expected);
    }
}

TEST(StringManager, SplitTextSkipsRunsOfDelimitersAndKeepsList) {
    TextList list{"kept"};
    TStringManager::SplitText("  e1   f1f ", list, " ");
    EXPECT_EQ(list, (TextList{"kept", "e1", "f1f"}));
}

TEST(StringManager, SplitTextWithSeveralDelimiters) {
    EXPECT_EQ(TStringManager::SplitText(",a;;b,c;", ",;"), (TextList{"a", "b", "c"}));
    // Text of delimiters alone gives no entries, rather than one empty string.
    EXPECT_TRUE(TStringManager::SplitText("   ", " ").empty());
    EXPECT_TRUE(TStringManager::SplitText("", " ").empty());
}

} // namespace
