/*
 * Draws questions by the thousand from a generator with a fixed seed and checks which positions
 * and spellings come up, and how evenly. The fixture holds the limits, the spelling asked last and
 * a maker that draws through a counting generator. Tests about repetition go through next(), which
 * hands each spelling on to the following draw, while tests of the spread of spellings call the
 * maker directly with no previous one. The remaining tests check that questions outside the limits
 * are refused and that impossible limits give no question.
 */
#include "drill/QuestionMaker.h"

#include "SpellingText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Counts the draws of an underlying generator.
class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(unsigned seed) : m_random(seed) {}
    // Counts the call before passing it on, so the sequence is the one the wrapped generator gives
    // for the same seed.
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
        limits.lowFret = 0;
        limits.highFret = 12;
    }

    // Clears the whole set first, so an empty list leaves no string enabled. Strings are numbered
    // from 1 and stored from 0: string 4 sets index 3.
    void onlyStrings(std::initializer_list<int> strings) {
        limits.strings = {};
        for (const int s : strings)
            limits.strings[static_cast<std::size_t>(s - 1)] = true;
    }
    // A draw that, like a drill, avoids the spelling asked before.
    std::optional<Question> next() {
        // A failed draw leaves the previous spelling as it was.
        auto q = maker.draw(limits, previous);
        if (q)
            previous = q->spelling;
        return q;
    }

    Settings limits;
    std::optional<Spelling> previous;
    SpellingTable table;
    CountingRandom random{12345u};
    // Members are built in the order of declaration, so the maker has to stand after the table and
    // the generator it is given. The draw count can be read from outside because the maker draws
    // from this very generator.
    QuestionMaker maker{table, random};
};

// Pearson's statistic of counts against a uniform expectation.
template <typename Key>
double chiSquare(const std::map<Key, int>& counts, int categories, int total) {
    // For 60000 draws over 6 strings, 10000 are expected for each. A string drawn 10100 times adds
    // 100 * 100 / 10000 = 1 to the sum.
    const double expected = double(total) / categories;
    // A key that was never drawn is absent from the map, so the loop below would miss it. Its term
    // is (0 - expected) squared over expected, which is just expected.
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
        const auto q = next();
        ASSERT_TRUE(q);
        ASSERT_GE(q->position.fret, 0);
        ASSERT_LE(q->position.fret, 12);
        ++strings[q->position.string];
        ++frets[q->position.fret];
    }
    // Strings and frets are counted separately: 6 strings, and 13 frets because both 0 and 12
    // belong to the range.
    EXPECT_EQ(strings.size(), 6u);
    EXPECT_EQ(frets.size(), 13u);
    EXPECT_LT(chiSquare(strings, 6, draws), 80.0);
    EXPECT_LT(chiSquare(frets, 13, draws), 100.0);
}

TEST_F(QuestionMakerTest, SpellingsAreUniformAmongTheAllowedOnes) {
    onlyStrings({4});
    // One string and one fret fix the position, so the spelling is all that can vary.
    limits.lowFret = limits.highFret = 1; // "d2s e2f f2ff"
    const struct {
        bool doubleFlats;
        int categories;
    } cases[] = {{true, 3}, {false, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubleFlats);
        limits.setOption(Settings::DoubleFlats, c.doubleFlats);
        std::map<std::string, int> spellings;
        const int draws = 30000;
        for (int i = 0; i < draws; ++i) {
            // Passing no previous spelling keeps the draws independent, as the statistic assumes;
            // next() would steer each draw away from the one before.
            ++spellings[maker.draw(limits, std::nullopt)->spelling->text()]; // a fresh draw
        }
        EXPECT_EQ(int(spellings.size()), c.categories);
        // The map has one entry for a key or none, so this asks whether the double flat came up,
        // not how often.
        EXPECT_EQ(spellings.count("f2ff"), c.doubleFlats ? 1u : 0u);
        EXPECT_LT(chiSquare(spellings, c.categories, draws), 60.0);
    }
}

TEST_F(QuestionMakerTest, OnlyTheEnabledStringsAreAsked) {
    onlyStrings({2, 5});
    for (int i = 0; i < 500; ++i) {
        const int s = next()->position.string;
        ASSERT_TRUE(s == 2 || s == 5) << s;
    }
}

TEST_F(QuestionMakerTest, TheSkinsLastFretEndsTheRange) {
    limits.skin = "classical";
    limits.lowFret = 15;
    limits.highFret = 22;
    // Carried over into the second loop, which works because the second skin reaches further than
    // the first.
    int highest = 0;
    for (int i = 0; i < 2000; ++i)
        highest = std::max(highest, next()->position.fret);
    // The range is cut from 15 to 22 down to 15 to 19. With 2000 draws over five frets, missing
    // fret 19 is practically impossible, so an exact comparison holds.
    EXPECT_EQ(highest, 19);
    EXPECT_EQ(limits.highFret, 22); // the user's choice is left as it is

    limits.skin = "fender";
    for (int i = 0; i < 2000; ++i)
        highest = std::max(highest, next()->position.fret);
    EXPECT_EQ(highest, 22);
}

TEST_F(QuestionMakerTest, SameSpellingIsAvoidedWhereThePositionHasAnother) {
    onlyStrings({6});
    limits.lowFret = limits.highFret = 0; // "e1 f1f"
    // The position has two spellings, so avoiding the last one makes them alternate: e1, f1f, e1
    // and so on, in whichever order the first draw sets.
    std::optional<Spelling> last = next()->spelling;
    for (int i = 0; i < 200; ++i) {
        const std::optional<Spelling> note = next()->spelling;
        ASSERT_NE(note, last);
        last = note;
    }
}

TEST_F(QuestionMakerTest, SingleSpellingIsAskedAgainAfter21ExtraDraws) {
    onlyStrings({4});
    limits.lowFret = limits.highFret = 0; // "d2 e2ff", no double flats: only "d2"
    EXPECT_EQ(next()->spelling, spelled("d2"));
    // Reset after the first question, which had no previous spelling to avoid, so that just the
    // repeated one is counted.
    random.draws = 0;
    EXPECT_EQ(next()->spelling, spelled("d2"));
    // Since the sole spelling equals the previous one, the maker tries again 21 times and then
    // accepts it: 24 draws in all. The limit on retries is what keeps such a position from looping
    // forever.
    EXPECT_EQ(random.draws, 3 + 21); // string, fret, spelling, then the extra draws
}

TEST_F(QuestionMakerTest, WithinLimitsChecksStringFretAndSpelling) {
    limits.setOption(Settings::DoubleFlats, true);
    // String 4 open read as a double flat: valid under the limits set above, so each case that
    // uses it can break one condition.
    const Question doubleFlat{spelled("e2ff"), {4, 0}};
    const struct {
        const char* name;
        std::function<void(Settings&)> limit;
        Question question;
        bool within;
    } cases[] = {
        {"inside", [](Settings&) {}, doubleFlat, true},
        {"string disabled", [](Settings& s) { s.strings[3] = false; }, doubleFlat, false},
        {"below the low fret", [](Settings& s) { s.lowFret = 1; }, doubleFlat, false},
        {"above the skin's last fret", [](Settings&) {}, {spelled("d3"), {6, 22}}, false},
        {"double flats not allowed", [](Settings& s) { s.setOption(Settings::DoubleFlats, false); },
         doubleFlat, false},
        {"a spelling the position lacks", [](Settings&) {}, {spelled("f2"), {4, 0}}, false},
        {"an uncommon spelling with common ones asked",
         [](Settings& s) { s.practice.spellings = Settings::Spellings::Common; },
         {spelled("e1s"), {6, 1}},
         false},
        {"no question", [](Settings&) {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so a limit set by one does not reach the next.
        Settings s = limits;
        c.limit(s);
        EXPECT_EQ(maker.withinLimits(c.question, s), c.within);
    }
}

TEST_F(QuestionMakerTest, NoQuestionWhereTheLimitsAllowNone) {
    const struct {
        const char* name;
        std::initializer_list<int> strings;
        int low;
        int high;
    } cases[] = {
        {"no string", {}, 0, 4},
        {"low above high", {1, 2, 3, 4, 5, 6}, 5, 4},
        {"low above the classical end", {1, 2, 3, 4, 5, 6}, 20, 22},
        {"negative low", {1}, -1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlyStrings(c.strings);
        limits.lowFret = c.low;
        limits.highFret = c.high;
        // The check made beforehand and the draw itself must agree that nothing can be asked. Low
        // fret 20 with high fret 22 fails because the skin in use ends before 20, though the two
        // numbers are in order.
        EXPECT_FALSE(maker.usable(limits));
        EXPECT_FALSE(next());
    }
}

// With common spellings only, each position is asked by exactly its common
// spellings, evenly, whatever the double-accidental permissions allow.
TEST_F(QuestionMakerTest, CommonSpellingsOnlyLeaveOutSharpEAndBFlatFAndCAndDoubles) {
    limits.practice.spellings = Settings::Spellings::Common;
    const struct {
        Position position;
        std::set<std::string> common;
    } cases[] = {
        {{6, 0}, {"e1"}},         // e1 f1f
        {{6, 1}, {"f1"}},         // f1 e1s g1ff
        {{6, 2}, {"f1s", "g1f"}}, // f1s e1ss g1f
        {{6, 7}, {"b1"}},         // b1 a1ss c2f
        {{6, 8}, {"c2"}},         // c2 b1s d2ff
        {{6, 9}, {"c2s", "d2f"}}, // c2s b1ss d2f
        {{6, 10}, {"d2"}},        // d2 c2ss e2ff
    };
    // Allowing double accidentals must not bring them back while common spellings are asked, so
    // the same sets are expected both times.
    for (const bool doubles : {false, true}) {
        limits.setOption(Settings::DoubleSharps, doubles);
        limits.setOption(Settings::DoubleFlats, doubles);
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "fret " << c.position.fret << " doubles " << doubles);
            onlyStrings({c.position.string});
            limits.lowFret = limits.highFret = c.position.fret;
            std::map<std::string, int> spellings;
            const int draws = 6000;
            for (int i = 0; i < draws; ++i)
                ++spellings[maker.draw(limits, std::nullopt)->spelling->text()];
            std::set<std::string> drawn;
            for (const auto& [spelling, count] : spellings)
                drawn.insert(spelling);
            // Comparing whole sets catches a common spelling that never comes up as well as an
            // uncommon one that does.
            EXPECT_EQ(drawn, c.common);
            // With one common spelling the statistic is 0, as all 6000 draws fall on it; with two,
            // 3000 are expected for each.
            EXPECT_LT(chiSquare(spellings, int(c.common.size()), draws), 42.0);
        }
    }
}

} // namespace
