/*
 * Checks the judge by itself, without an engine or a clock: a question pairs a spelling with a
 * position, and each test runs a table of answers against it. Fretboard answers are compared by
 * pitch, or by exact position when the string is forced; circle answers by pitch class; written
 * ones by whether they spell the position's pitch.
 */
#include "drill/AnswerJudge.h"

#include "SpellingText.h"

#include <gtest/gtest.h>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class AnswerJudgeTest : public ::testing::Test {
protected:
    // Must stay declared before the judge, which is constructed from it: members are initialised
    // in declaration order.
    SpellingTable table;
    AnswerJudge judge{table};
};

// String 4 fret 1 is "d2s e2f f2ff"; the same pitch lies on string 5 fret 6 and
// string 6 fret 11.
const Question EFlat2{spelled("e2f"), {4, 1}};

// The question sounds MIDI 51, as does string 5 fret 6 (45 + 6); string 2 fret 4 gives 63, an
// octave too high. A press off the board, or a question without a spelling, counts as wrong.
TEST_F(AnswerJudgeTest, FretboardAnswerWithAndWithoutForcedString) {
    const struct {
        const char* name;
        Question question;
        bool force;
        Position answer;
        bool right;
    } cases[] = {
        {"asked position", EFlat2, false, {4, 1}, true},
        {"same pitch on another string", EFlat2, false, {5, 6}, true},
        {"same pitch, string forced", EFlat2, true, {5, 6}, false},
        {"asked position, string forced", EFlat2, true, {4, 1}, true},
        {"neighbouring fret", EFlat2, false, {4, 2}, false},
        {"same pitch class an octave up", EFlat2, false, {2, 4}, false},          // d3s
        {"double flat question", {spelled("e2ff"), {4, 0}}, false, {4, 0}, true}, // d2 e2ff
        {"upper-case question", {spelled("E2F"), {4, 1}}, false, {6, 11}, true},
        {"press that hit nothing", EFlat2, false, {-1, -1}, false},
        {"no question asked", Question{std::nullopt, {4, 1}}, false, {4, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(judge.judgePosition(c.question, c.answer, c.force), c.right);
    }
}

// String 5 fret 1 is MIDI 46, and 46 mod 12 gives 10. For fret 24 of string 1 the class is 4; 16
// and -8 differ from it by whole octaves yet must fail, so the answer may not be reduced mod 12
// first.
TEST_F(AnswerJudgeTest, CircleAnswerIsThePitchClassOfThePosition) {
    const struct {
        Question question;
        int pitchClass;
        bool right;
    } cases[] = {
        {EFlat2, 3, true},
        {EFlat2, 4, false},
        {EFlat2, 2, false},
        {{spelled("b1f"), {5, 1}}, 10, true}, // a1s b1f
        {{spelled("b1f"), {5, 1}}, 11, false},
        {{spelled("e1"), {6, 0}}, 4, true},
        {{spelled("f1f"), {6, 0}}, 4, true}, // the spelling asked does not matter
        {{spelled("g1s"), {6, 4}}, 8, true},
        {{spelled("e5"), {1, 24}}, 4, true},
        {{spelled("e5"), {1, 24}}, 16, false}, // no such circle button
        {{spelled("e5"), {1, 24}}, -8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question.spelling->text() + " with " + std::to_string(c.pitchClass));
        EXPECT_EQ(judge.judgePitchClass(c.question, c.pitchClass), c.right);
    }
}

TEST_F(AnswerJudgeTest, WrittenAnswerIsAnySpellingOfThePosition) {
    const struct {
        const char* written;
        bool right;
    } cases[] = {
        {"E2f", true},  {"D2s", true},  {"e2f", true},  {"E2", false},
        {"E3f", false}, {"F2ff", true}, {"F2f", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // The parsed result is dereferenced unchecked, so a row added to the table must hold a
        // text that parses.
        EXPECT_EQ(judge.judgeWritten(EFlat2, *Spelling::parse(c.written)), c.right);
    }
}

} // namespace
