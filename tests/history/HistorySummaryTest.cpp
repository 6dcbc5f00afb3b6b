// The totals the store keeps as answers arrive say what the answers say:
// the weak-spot figures, the days and the drills read from them equal those
// computed from every answer, for answers recorded one by one and for a
// file from before the totals, brought up to date when opened.
#include "OldHistoryFile.h"
#include "history/HistoryStore.h"
#include "history/PracticeStats.h"
#include "model/InstrumentPresets.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace kelvaro;

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;
constexpr std::int64_t Start = 1'797'408'000'000; // 2026-12-16, midnight UTC

class HistorySummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kelvaro-summary-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "history.sqlite").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Drills over some days, two skills, a few positions so that each is
    // asked often: misses, slow and quick answers, ties in time, drills
    // across midnight and one answer whose clock went back a day.
    static std::vector<std::vector<AnswerRecord>> drills(unsigned seed) {
        std::mt19937 random(seed);
        std::vector<std::vector<AnswerRecord>> result;
        std::int64_t clock = Start + 22 * 3600 * 1000;
        for (int d = 0; d < 30; ++d) {
            std::vector<AnswerRecord> drill;
            const Skill skill = d % 3 ? Skill::StaffToPosition : Skill::PositionToName;
            for (int i = 0; i < 1 + int(random() % 25); ++i) {
                AnswerRecord a;
                a.timeUtcMs = clock;
                a.skill = skill;
                a.drillType = static_cast<int>(drillTypeOf(skill));
                a.drillMode = 3;
                a.string = 1 + int(random() % 3);
                a.fret = int(random() % 4);
                a.asked = "a1";
                a.given = "s6f5";
                a.correct = random() % 4 != 0;
                a.responseMs = 200 * int(1 + random() % 25); // 0.2 to 5 s, with ties
                drill.push_back(a);
                clock += 20'000 + std::int64_t(random() % 600'000);
            }
            result.push_back(drill);
            clock += Day / 3;
        }
        result[20][0].timeUtcMs -= Day; // a clock set back for one answer
        return result;
    }
    // Necks the totals are read for: the one played, one sharing some of
    // its strings and one sharing none.
    static std::vector<Instrument> instruments() {
        return {Instrument::standardGuitar(), presetInstrument(*findPreset("guitar-drop-d")),
                presetInstrument(*findPreset("bass4"))};
    }
    static void expectSameStats(const PracticeStats& kept, const PracticeStats& computed) {
        EXPECT_EQ(kept.empty(), computed.empty());
        const Instrument& on = computed.instrument();
        for (int s = 1; s <= on.strings(); ++s)
            for (int f = 0; f <= on.frets; ++f) {
                SCOPED_TRACE(testing::Message() << "string " << s << " fret " << f);
                const auto* k = kept.at({s, f});
                const auto* c = computed.at({s, f});
                ASSERT_EQ(k == nullptr, c == nullptr);
                if (!k)
                    continue;
                EXPECT_EQ(k->attempts, c->attempts);
                EXPECT_EQ(k->correct, c->correct);
                EXPECT_EQ(k->box, c->box);
                EXPECT_EQ(k->medianMs, c->medianMs);
                EXPECT_EQ(k->recentMisses, c->recentMisses);
                EXPECT_DOUBLE_EQ(k->missWeight, c->missWeight);
                EXPECT_EQ(k->recentSlow, c->recentSlow);
                EXPECT_EQ(k->lastSeenMs, c->lastSeenMs);
                for (const std::int64_t later : {Day / 2, 2 * Day, 30 * Day})
                    EXPECT_DOUBLE_EQ(kept.weight({s, f}, Start + 40 * Day + later),
                                     computed.weight({s, f}, Start + 40 * Day + later));
            }
    }
    // What the store reads from its totals against what follows from all
    // of its answers.
    void expectTotalsMatchAnswers(const HistoryStore& store) {
        const std::vector<AnswerRecord> answers = store.answers();
        ASSERT_FALSE(answers.empty());
        for (const Skill skill :
             {Skill::StaffToPosition, Skill::PositionToName, Skill::FlashToPosition})
            for (const Instrument& instrument : instruments())
                expectSameStats(store.queries().practiceStats(skill, instrument),
                                PracticeStats(instrument, answers, skill));
        EXPECT_EQ(store.queries().trend(), dailyTrend(answers));
        const std::vector<SessionSummary> all = store.sessions();
        const std::vector<SessionSummary> kept = store.queries().sessions(1000);
        ASSERT_EQ(kept.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(kept[i].id, all[i].id);
            EXPECT_EQ(kept[i].questions, all[i].questions);
            EXPECT_EQ(kept[i].correct, all[i].correct);
            EXPECT_EQ(kept[i].medianResponseMs, all[i].medianResponseMs)
                << kept[i].id << " " << kept[i].questions;
        }
        EXPECT_EQ(store.queries().sessions(3).size(), 3u);
        EXPECT_EQ(store.queries().sessions(3).front().id, all.front().id); // the newest
    }

    fs::path folder;
    std::string path;
};

TEST_F(HistorySummaryTest, TotalsKeptAsAnswersArriveMatchTheAnswers) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        fs::remove_all(folder);
        HistoryStore store;
        ASSERT_EQ(store.open(path, Start), HistoryStore::State::On);
        for (auto drill : drills(seed)) {
            const auto session =
                store.beginSession(drill[0].drillType, 3, false, drill[0].timeUtcMs);
            for (AnswerRecord& a : drill) {
                a.session = session;
                ASSERT_TRUE(store.record(a));
            }
        }
        store.beginSession(1, 3, false, Start + 50 * Day); // a drill without answers
        expectTotalsMatchAnswers(store);
    }
}

// Files of the first and the second version: every answer stays, played
// on the standard guitar, and the totals are made (or re-keyed) from them
// when the file is opened.
TEST_F(HistorySummaryTest, AnOlderFileKeepsItsAnswersAndGetsItsTotals) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const auto old = drills(4);
        ASSERT_TRUE(test::writeOldHistory(path, version, old));
        std::vector<AnswerRecord> written;
        for (const auto& drill : old)
            written.insert(written.end(), drill.begin(), drill.end());

        HistoryStore store;
        ASSERT_EQ(store.open(path, Start), HistoryStore::State::On) << store.message();
        const std::vector<AnswerRecord> kept = store.answers();
        ASSERT_EQ(kept.size(), written.size());
        for (const std::size_t i : {std::size_t(0), written.size() / 2, written.size() - 1}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kept[i].timeUtcMs, written[i].timeUtcMs);
            EXPECT_EQ(kept[i].skill, written[i].skill);
            EXPECT_EQ((Position{kept[i].string, kept[i].fret}),
                      (Position{written[i].string, written[i].fret}));
            EXPECT_EQ(kept[i].correct, written[i].correct);
            EXPECT_EQ(kept[i].responseMs, written[i].responseMs);
            EXPECT_EQ(kept[i].drillType, written[i].drillType);
        }
        EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const AnswerRecord& a) {
            return a.instrument == "guitar" && a.tuning == "E2 A2 D3 G3 B3 E4";
        }));
        {
            SCOPED_TRACE("as the upgrade made them");
            expectTotalsMatchAnswers(store);
        }
        // Answers recorded after the upgrade join the totals made from the
        // old ones, and another instrument's answers keep to their strings.
        AnswerRecord more = kept.back();
        more.timeUtcMs += 1000;
        more.correct = false;
        more.session = store.beginSession(more.drillType, 3, false, more.timeUtcMs);
        ASSERT_TRUE(store.record(more));
        AnswerRecord dropD = more;
        dropD.instrument = "guitar-drop-d";
        dropD.tuning = "D2 A2 D3 G3 B3 E4";
        dropD.string = 6;
        ASSERT_TRUE(store.record(dropD));
        expectTotalsMatchAnswers(store);

        // Opened again, the file is of this version and nothing is redone.
        store.reset();
        ASSERT_EQ(store.open(path, Start), HistoryStore::State::On);
        EXPECT_EQ(store.answers().size(), written.size() + 2);
        expectTotalsMatchAnswers(store);

        EXPECT_TRUE(store.clear());
        EXPECT_TRUE(store.queries().trend().empty());
        EXPECT_TRUE(store.queries()
                        .practiceStats(Skill::StaffToPosition, Instrument::standardGuitar())
                        .empty());
        EXPECT_TRUE(store.queries().sessions(10).empty());
    }
}

} // namespace
