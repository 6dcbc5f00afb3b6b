#include "AnswerJudge.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class AnswerJudgeTest : public ::testing::Test {
protected:
    SpellingTable table;
    AnswerJudge judge{table};
};

// String 4 fret 1 is "d2s e2f f2ff"; the same pitch lies on string 5 fret 6 and
// string 6 fret 11.
const tnota EFlat2{"e2f", 4, 1};

TEST_F(AnswerJudgeTest, FretboardAnswerWithAndWithoutForcedString) {
    const struct {
        const char* name;
        tnota question;
        bool force;
        int stringNo;
        int fret;
        bool right;
    } cases[] = {
        {"asked position", EFlat2, false, 4, 1, true},
        {"same pitch on another string", EFlat2, false, 5, 6, true},
        {"same pitch, string forced", EFlat2, true, 5, 6, false},
        {"asked position, string forced", EFlat2, true, 4, 1, true},
        {"neighbouring fret", EFlat2, false, 4, 2, false},
        {"same pitch class an octave up", EFlat2, false, 2, 4, false}, // d3s
        {"double flat question", {"e2ff", 4, 0}, false, 4, 0, true},   // d2 e2ff
        {"upper-case question", {"E2F", 4, 1}, false, 6, 11, true},
        {"press that hit nothing", EFlat2, false, -1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judge.CheckFretboardAnswer(c.question, c.force, c.stringNo, c.fret), c.right);
    }
}

TEST_F(AnswerJudgeTest, CircleAnswerNamesThePitchClass) {
    const struct {
        tnota question;
        const char* name;
        bool right;
    } cases[] = {
        {EFlat2, "ds", true},        {EFlat2, "e", false},
        {EFlat2, "d", false},        {{"b1f", 5, 1}, "as", true}, // a1s b1f
        {{"b1f", 5, 1}, "b", false}, {{"e1", 6, 0}, "e", true},
        {{"f1f", 6, 0}, "e", true}, // the spelling asked does not matter
        {{"g1s", 6, 4}, "gs", true}, {{"e5", 1, 24}, "e", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.Note + " with " + c.name);
        EXPECT_EQ(judge.CheckCircleAnswer(c.question, c.name), c.right);
    }
}

TEST_F(AnswerJudgeTest, WrittenAnswerIsAnySpellingOfThePosition) {
    const struct {
        const char* written;
        bool right;
    } cases[] = {
        {"E2f", true},  {"D2s", true}, {"e2f", true},  {"E2", false},
        {"E3f", false}, {"", false},   {"F2ff", true}, {"F2f", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(judge.CheckWrittenAnswer(EFlat2, c.written), c.right);
    }
}

} // namespace
