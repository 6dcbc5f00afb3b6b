/*
 * Checks the figures computed from plain lists of answers, with no store or file involved: Leitner
 * boxes, due dates, weights and weakest positions, then the daily trend. The add helper builds the
 * lists for both groups of tests. Times are passed in explicitly, so the results do not depend on
 * when the tests run.
 */
#include "history/PracticeStats.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
constexpr std::int64_t Start = 1'797'408'000'000;

// Answers at one position, a minute apart, from a start time.
void add(std::vector<AnswerRecord>& answers, Position p, std::int64_t at,
         std::initializer_list<std::pair<bool, int>> results) {
    // The start time is a copy, so moving it on by a minute per answer leaves the caller's value
    // alone, and several positions can start at the same moment.
    for (const auto& [correct, ms] : results) {
        AnswerRecord a;
        a.string = p.string;
        a.fret = p.fret;
        a.correct = correct;
        a.responseMs = ms;
        a.timeUtcMs = at;
        at += 60'000;
        answers.push_back(a);
    }
}

TEST(PracticeStats, LeitnerBoxesFollowTheAnswers) {
    std::vector<AnswerRecord> answers;
    // A position starts in box 1 and a quick right answer lifts it by one: 1 to 2, 3 and then 4.
    add(answers, {1, 1}, Start, {{true, 900}, {true, 800}, {true, 700}});  // box 4
    add(answers, {1, 2}, Start, {{true, 900}, {true, 5000}});              // slow: stays in 2
    add(answers, {1, 3}, Start, {{true, 900}, {true, 900}, {false, 900}}); // back to 1
    const PracticeStats stats(Instrument::standardGuitar(), answers);
    EXPECT_EQ(stats.at({1, 1})->box, 4);
    EXPECT_EQ(stats.at({1, 2})->box, 2);
    EXPECT_EQ(stats.at({1, 3})->box, 1);
    EXPECT_EQ(stats.at({1, 4}), nullptr);
    const std::int64_t later = Start + 2 * Day;
    EXPECT_FALSE(stats.due({1, 1}, later)); // 7 days in box 4
    EXPECT_TRUE(stats.due({1, 2}, later));  // 1 day in box 2
    // The last answer came two minutes after Start, so a position in box 1 is due again after at
    // most eight minutes.
    EXPECT_TRUE(stats.due({1, 3}, Start + 10 * 60'000));
    EXPECT_FALSE(stats.due({1, 4}, later)); // never asked: new, not due
    EXPECT_EQ(stats.dueCount(later), 2);
    EXPECT_TRUE(stats.due({1, 1}, Start + 8 * Day));
}

TEST(PracticeStats, MissesSlownessAndNoveltyWeighMoreThanMastery) {
    std::vector<AnswerRecord> answers;
    const std::int64_t now = Start + Day / 2;
    add(answers, {6, 5}, Start, {{true, 900}, {false, 2000}, {false, 2500}}); // missed twice
    add(answers, {6, 7}, Start,
        {{true, 700}, {true, 700}, {true, 700}, {true, 700}, {true, 700}}); // mastered
    add(answers, {6, 8}, Start, {{true, 4500}, {true, 5200}});              // slow
    const PracticeStats stats(Instrument::standardGuitar(), answers);
    const double missed = stats.weight({6, 5}, now);
    const double mastered = stats.weight({6, 7}, now);
    const double slow = stats.weight({6, 8}, now);
    const double unseen = stats.weight({6, 9}, now);
    EXPECT_GT(mastered, 0.0);
    // The factor of 8 demands a clear gap, not just the right order, so that missed positions
    // really come up more often.
    EXPECT_GT(missed, 8 * mastered);
    EXPECT_GT(slow, mastered);
    EXPECT_GT(unseen, mastered);
    EXPECT_GT(missed, slow);
    // Left alone for weeks, even a mastered position comes back.
    EXPECT_GT(stats.weight({6, 7}, Start + 30 * Day), 2.0);
    // The worst comes first. The unseen fret 9 is not listed, although it outweighs the mastered
    // one: without answers nothing is known to be weak.
    EXPECT_EQ(stats.weakest(2), (std::vector<Position>{{6, 5}, {6, 8}}));
}

TEST(PracticeStats, NoHistoryMeansNothingToFavour) {
    const PracticeStats stats;
    EXPECT_TRUE(stats.empty());
    EXPECT_EQ(stats.weight({3, 3}, Start), stats.weight({5, 12}, Start));
    EXPECT_EQ(stats.dueCount(Start), 0);
    EXPECT_TRUE(stats.weakest(10).empty());
}

} // namespace

#include "history/DailyTrend.h"

namespace {

TEST(DailyTrend, OnePointPerDayWithItsAccuracyAndMedianSpeed) {
    std::vector<AnswerRecord> answers;
    add(answers, {1, 1}, Start, {{true, 1000}, {false, 3000}, {true, 2000}});
    add(answers, {2, 1}, Start + 2 * Day, {{true, 800}});
    // Half an hour after Start but added last, so the days must be formed from the times, not from
    // the order of the list.
    add(answers, {2, 1}, Start + Day / 48, {{true, 4000}}); // the same day, later
    const auto trend = dailyTrend(answers);
    // The day between the two has no answers and gets no point.
    ASSERT_EQ(trend.size(), 2u);
    // Start is 08:00 UTC, so the remainder of 28,800,000 ms is taken off to reach midnight.
    EXPECT_EQ(trend[0].dayStartUtcMs, Start - Start % Day);
    EXPECT_EQ(trend[0].answers, 4);
    EXPECT_EQ(trend[0].correct, 3);
    // Of 1000, 2000, 3000 and 4000 ms the upper middle one is taken, not the mean of 2500. The
    // miss at 3000 counts too.
    EXPECT_EQ(trend[0].medianResponseMs, 3000);
    EXPECT_DOUBLE_EQ(trend[1].accuracy(), 1.0);
    EXPECT_TRUE(dailyTrend({}).empty());
}

} // namespace
