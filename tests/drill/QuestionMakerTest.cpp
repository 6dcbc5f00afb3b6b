#include "QuestionMaker.h"

#include <gtest/gtest.h>

#include <map>

using namespace kelvaro;

namespace {

// Counts the draws of an underlying generator.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(unsigned seed) : m_random(seed) {}
    int uniform(int low, int high) override {
        ++draws;
        return m_random.uniform(low, high);
    }
    int draws = 0;

private:
    MtRandom m_random;
};

class QuestionMakerTest : public ::testing::Test {
protected:
    QuestionMakerTest() {
        limits.StringSet = "123456";
        limits.LowFret = 0;
        limits.HighFret = 12;
    }

    DrillState state;
    UserLimits limits;
    SpellingTable table;
    FactoryPreferences preferences;
    CountingRandom random{12345u};
    QuestionMaker maker{state,
                        limits,
                        table,
                        {[this]() -> const PreferenceSource& { return preferences; },
                         [this]() -> RandomSource& { return random; }}};
};

// Pearson's statistic of counts against a uniform expectation.
template <typename Key>
double chiSquare(const std::map<Key, int>& counts, int categories, int total) {
    const double expected = double(total) / categories;
    double sum = (categories - int(counts.size())) * expected; // empty categories
    for (const auto& [key, count] : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// The bounds lie far beyond the 1e-9 quantiles (about 50 for 5 degrees of
// freedom, 66 for 12, 42 for 2), so a sound generator never trips them,
// while a skewed draw (an end of the range left out, one string favoured)
// gives statistics in the hundreds or thousands.
TEST_F(QuestionMakerTest, StringsAndFretsAreUniformWithinTheLimits) {
    std::map<int, int> strings;
    std::map<int, int> frets;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const auto q = maker.NextQuestion();
        ASSERT_TRUE(q);
        ASSERT_GE(q->Fret, 0);
        ASSERT_LE(q->Fret, 12);
        ++strings[q->StringNo];
        ++frets[q->Fret];
    }
    EXPECT_EQ(strings.size(), 6u);
    EXPECT_EQ(frets.size(), 13u);
    EXPECT_LT(chiSquare(strings, 6, draws), 80.0);
    EXPECT_LT(chiSquare(frets, 13, draws), 100.0);
}

TEST_F(QuestionMakerTest, SpellingsAreUniformAmongTheAllowedOnes) {
    limits.StringSet = "4";
    limits.LowFret = limits.HighFret = 1; // "d2s e2f f2ff"
    const struct {
        bool doubleFlats;
        int categories;
    } cases[] = {{true, 3}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubleFlats);
        preferences.doubleFlats = c.doubleFlats;
        std::map<std::string, int> spellings;
        const int draws = 30000;
        for (int i = 0; i < draws; ++i) {
            state.PreviousQuestion = {}; // a fresh draw each time
            ++spellings[maker.NextQuestion()->Note];
        }
        EXPECT_EQ(int(spellings.size()), c.categories);
        EXPECT_EQ(spellings.count("f2ff"), c.doubleFlats ? 1u : 0u);
        EXPECT_LT(chiSquare(spellings, c.categories, draws), 60.0);
    }
}

TEST_F(QuestionMakerTest, OnlyTheEnabledStringsAreAsked) {
    limits.StringSet = "25";
    for (int i = 0; i < 500; ++i) {
        const int s = maker.NextQuestion()->StringNo;
        ASSERT_TRUE(s == 2 || s == 5) << s;
    }
}

TEST_F(QuestionMakerTest, ClassicalPictureEndsAtFret19) {
    limits.SkinName = "classical";
    limits.LowFret = 15;
    limits.HighFret = 22;
    int highest = 0;
    for (int i = 0; i < 2000; ++i)
        highest = std::max(highest, maker.NextQuestion()->Fret);
    EXPECT_EQ(highest, 19);
    EXPECT_EQ(limits.HighFret, 19);

    limits.SkinName = "fender";
    limits.HighFret = 22;
    for (int i = 0; i < 2000; ++i)
        highest = std::max(highest, maker.NextQuestion()->Fret);
    EXPECT_EQ(highest, 22);
    EXPECT_EQ(limits.HighFret, 22);
}

TEST_F(QuestionMakerTest, SameSpellingIsAvoidedWhereThePositionHasAnother) {
    limits.StringSet = "6";
    limits.LowFret = limits.HighFret = 0; // "e1 f1f"
    std::string previous = maker.NextQuestion()->Note;
    for (int i = 0; i < 200; ++i) {
        const std::string note = maker.NextQuestion()->Note;
        ASSERT_NE(note, previous);
        previous = note;
    }
}

TEST_F(QuestionMakerTest, SingleSpellingIsAskedAgainAfter21ExtraDraws) {
    limits.StringSet = "4";
    limits.LowFret = limits.HighFret = 0; // "d2 e2ff", no double flats: only "d2"
    EXPECT_EQ(maker.NextQuestion()->Note, "d2");
    random.draws = 0;
    const auto q = maker.NextQuestion();
    EXPECT_EQ(q->Note, "d2");
    EXPECT_EQ(random.draws, 3 + 21); // string, fret, spelling, then the extra draws
    EXPECT_EQ(state.PreviousQuestion.Note, "d2");
}

TEST_F(QuestionMakerTest, WrongQuestionIsRepeatedWhole) {
    state.CurrentQuestion = {"g1s", 6, 4};
    state.RepeatQuestion = true;
    for (int i = 0; i < 3; ++i) {
        const auto q = maker.NextQuestion();
        EXPECT_EQ(q->Note, "g1s");
        EXPECT_EQ(q->StringNo, 6);
        EXPECT_EQ(q->Fret, 4);
        EXPECT_EQ(state.PreviousQuestion.Note, "g1s");
    }
    // A position the picture shown no longer has is not asked again.
    state.CurrentQuestion = {"d3", 6, 22};
    limits.SkinName = "classical";
    EXPECT_LE(maker.NextQuestion()->Fret, 12);
}

TEST_F(QuestionMakerTest, NoQuestionWhereTheLimitsAllowNone) {
    const struct {
        const char* name;
        const char* strings;
        int low;
        int high;
    } cases[] = {
        {"no string", "", 0, 4},
        {"no usable digit", "07x", 0, 4},
        {"low above high", "123456", 5, 4},
        {"low above the classical end", "123456", 20, 22},
        {"negative low", "1", -1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        limits.StringSet = c.strings;
        limits.LowFret = c.low;
        limits.HighFret = c.high;
        EXPECT_FALSE(QuestionMaker::LimitsUsable(limits));
        EXPECT_FALSE(maker.NextQuestion());
    }
}

} // namespace
