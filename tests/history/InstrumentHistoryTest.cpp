// What the history knows carries over between instruments where it means
// the same thing: the same string, tuned the same, at the same fret. The
// figures of an instrument are sized from its neck.
#include "history/Heatmap.h"
#include "history/HistoryStore.h"
#include "history/PracticeStats.h"
#include "model/InstrumentPresets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace kelvaro;

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t Start = 1'797'408'000'000; // 2026-12-16, midnight UTC
constexpr Skill Asked = Skill::StaffToPosition;

Instrument preset(const char* keyword) {
    return presetInstrument(*findPreset(keyword));
}

class InstrumentHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kelvaro-instrument-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        ASSERT_EQ(store.open((folder / "history.sqlite").string(), Start), HistoryStore::State::On);
    }
    void TearDown() override {
        store.reset();
        fs::remove_all(folder);
    }

    // A drill of answers played on an instrument.
    void drill(const Instrument& on, const std::vector<std::pair<Position, bool>>& answers) {
        const std::int64_t session = store.beginSession(0, 3, false, clock);
        for (const auto& [p, right] : answers) {
            AnswerRecord a;
            a.session = session;
            a.timeUtcMs = clock += 10'000;
            a.skill = Asked;
            a.string = p.string;
            a.fret = p.fret;
            a.asked = "a1";
            a.given = "s1f0";
            a.correct = right;
            a.responseMs = right ? 900 : 2500;
            a.instrument = on.preset;
            a.tuning = on.tuningText();
            ASSERT_TRUE(store.record(a));
        }
    }

    fs::path folder;
    HistoryStore store;
    std::int64_t clock = Start;
};

TEST_F(InstrumentHistoryTest, KnowledgeCountsOnStringsOfTheSameNumberTunedTheSame) {
    // Every string of the standard guitar at the third fret, and the drop-D
    // guitar's low D at the fifth.
    std::vector<std::pair<Position, bool>> standard;
    for (int s = 1; s <= 6; ++s)
        standard.push_back({{s, 3}, s % 2 == 0});
    drill(Instrument::standardGuitar(), standard);
    drill(preset("guitar-drop-d"), {{{6, 5}, true}});
    const std::vector<AnswerRecord> answers = store.answers();

    const struct {
        const char* keyword;
        std::set<int> sharedStrings; // of those played at the third fret
        bool seesLowD;               // the drop-D answer at string 6, fret 5
    } cases[] = {
        {"guitar", {1, 2, 3, 4, 5, 6}, false},
        {"guitar-drop-d", {1, 2, 3, 4, 5}, true},
        {"guitar7", {1, 2, 3, 4, 5, 6}, false},
        {"guitar8", {1, 2, 3, 4, 5, 6}, false},
        {"guitar-open-g", {2, 3, 4}, true}, // D2 G2 D3 G3 B3 D4
        {"guitar-d-standard", {}, true},    // D2 G2 C3 F3 A3 D4
        {"bass4", {}, false},
        {"ukulele", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        const Instrument instrument = preset(c.keyword);
        const PracticeStats kept = store.queries().practiceStats(Asked, instrument);
        const PracticeStats computed(instrument, answers, Asked);
        for (int s = 1; s <= instrument.strings(); ++s) {
            SCOPED_TRACE(testing::Message() << "string " << s);
            const bool shared = c.sharedStrings.count(s) > 0;
            ASSERT_EQ(kept.at({s, 3}) != nullptr, shared);
            EXPECT_EQ(computed.at({s, 3}) != nullptr, shared);
            if (shared) {
                EXPECT_EQ(kept.at({s, 3})->correct, s % 2 == 0 ? 1 : 0);
            }
        }
        EXPECT_EQ(kept.at({6, 5}) != nullptr, c.seesLowD);
        EXPECT_EQ(computed.at({6, 5}) != nullptr, c.seesLowD);
        EXPECT_EQ(kept.empty(), c.sharedStrings.empty() && !c.seesLowD);
    }
    // Each answer says what it was played on.
    EXPECT_EQ(answers.front().instrument, "guitar");
    EXPECT_EQ(answers.back().instrument, "guitar-drop-d");
    EXPECT_EQ(answers.back().tuning, "D2 A2 D3 G3 B3 E4");
}

TEST_F(InstrumentHistoryTest, TheLastDrillsMissesAreThoseOfTheInstrumentsStrings) {
    drill(preset("bass4"), {{{4, 2}, false}, {{1, 0}, true}});
    drill(Instrument::standardGuitar(), {{{6, 3}, false}, {{2, 1}, true}, {{1, 3}, false}});
    const struct {
        const char* keyword;
        std::vector<Position> missed;
    } cases[] = {
        {"guitar", {{6, 3}, {1, 3}}},
        {"guitar-drop-d", {{1, 3}}},
        {"guitar7", {{6, 3}, {1, 3}}},
        {"bass4", {{4, 2}}}, // its own last drill, before the guitar's
        {"ukulele", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(store.queries().lastDrillMisses(0, Asked, preset(c.keyword)), c.missed);
    }
}

// The figures of necks other than six strings: the highest-numbered
// string and the last fret have their cells, and nothing lies beyond.
TEST_F(InstrumentHistoryTest, HeatmapAndWeightsAreSizedFromTheNeck) {
    for (const char* keyword : {"bass4", "guitar7", "guitar8"}) {
        SCOPED_TRACE(keyword);
        const Instrument instrument = preset(keyword);
        const int n = instrument.strings();
        const Position lowLast{n, instrument.frets};
        drill(instrument, {{lowLast, false}, {{1, 0}, true}, {{1, 0}, true}});
        const PracticeStats stats = store.queries().practiceStats(Asked, instrument);

        const Heatmap heatmap(stats, Heatmap::Measure::Accuracy);
        EXPECT_EQ(heatmap.strings(), n);
        EXPECT_EQ(heatmap.lastFret(), instrument.frets);
        EXPECT_EQ(heatmap.value(lowLast), 0.0);
        EXPECT_EQ(heatmap.value({1, 0}), 1.0);
        EXPECT_EQ(heatmap.value({n + 1, 0}), std::nullopt);
        EXPECT_EQ(heatmap.value({1, instrument.frets + 1}), std::nullopt);

        const std::int64_t now = clock + 60'000;
        const PositionGrid<double> weights = stats.weights(now);
        EXPECT_EQ(weights.strings(), n);
        EXPECT_EQ(weights.lastFret(), instrument.frets);
        int cells = 0;
        weights.forEach([&](Position p, double w) {
            ++cells;
            EXPECT_DOUBLE_EQ(w, stats.weight(p, now));
            EXPECT_GT(w, 0.0);
        });
        EXPECT_EQ(cells, n * (instrument.frets + 1));
        EXPECT_GT(weights[lowLast], weights[Position(2, 2)]); // missed over never asked
        EXPECT_EQ(weights[Position(n + 1, 0)], 0.0);

        const PositionGrid<double> due = stats.dueWeights(now);
        EXPECT_EQ(due.strings(), n);
        EXPECT_EQ(due[lowLast], 1.0);        // missed: due at once
        EXPECT_EQ(due[Position(2, 2)], 0.0); // never asked: new, not due
    }
}

} // namespace
