// The drills' verdicts reach the history file, and the history gives the
// weak-spot draw its weights.
#include "app/HistoryRecorder.h"
#include "model/InstrumentPresets.h"

#include "SpellingText.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

TEST(HistoryRecorder, FilesEachVerdictUnderItsDrillAndSkill) {
    QTemporaryDir folder;
    std::int64_t clock = 1'797'408'000'000;
    HistoryRecorder recorder(QDir(folder.path()).filePath("Kelvaro/history.sqlite").toStdString(),
                             [&] { return clock; });
    EXPECT_FALSE(recorder.weakSpotWeights(DrillType::NameNote)); // no history: uniform
    recorder.drillBegun(DrillType::NameNote, 3, false);
    recorder.judged({DrillType::NameNote,
                     3,
                     {spelled("b1f"), {5, 1}},
                     Answer::pitchClass(10),
                     true,
                     1500,
                     false});
    clock += 2000;
    recorder.judged({DrillType::NameNote,
                     3,
                     {spelled("c2"), {5, 3}},
                     Answer::pitchClass(11),
                     false,
                     2600,
                     false});
    recorder.drillBegun(DrillType::WriteNote, 0, true);
    recorder.judged({DrillType::WriteNote,
                     0,
                     {spelled("e1"), {6, 0}},
                     Answer::written(spelled("e1")),
                     true,
                     900,
                     true});

    const auto answers = recorder.store().answers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].skill, Skill::PositionToName);
    EXPECT_EQ(answers[0].asked, "b1f"); // the spelling's stored form
    EXPECT_EQ(answers[0].given, "as");
    EXPECT_EQ(answers[1].timeUtcMs, clock);
    EXPECT_FALSE(answers[1].correct);
    EXPECT_EQ(answers[2].skill, Skill::PositionToStaff);
    EXPECT_TRUE(answers[2].adaptive);
    EXPECT_NE(answers[0].session, answers[2].session);
    EXPECT_EQ(recorder.store().sessions().size(), 2u);

    const auto weights = recorder.weakSpotWeights(DrillType::NameNote);
    ASSERT_TRUE(weights);
    EXPECT_GT(((*weights)[{5, 3}]), ((*weights)[{5, 1}])); // the miss weighs more than the hit
}

// Another program (a backup, a look in an SQLite browser) holds the write
// lock for a while: the answers wait, the GUI thread waits on the lock a
// moment per try at most, and a later try on the timer writes them all.
TEST(HistoryRecorder, AnswersHeldUpByAnotherProgramsLockAreWrittenWhenItLetsGo) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("Kelvaro/history.sqlite").toStdString();
    HistoryRecorder recorder(path);
    recorder.setRetryDelays(50, 200);
    recorder.drillBegun(DrillType::ShowNote, 3, false);
    recorder.judged(
        {DrillType::ShowNote, 3, {spelled("a1"), {6, 5}}, Answer::at({6, 5}), true, 900, false});

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QSignalSpy told(&recorder, &HistoryRecorder::noticeChanged);
    for (int fret = 0; fret < 12; ++fret)
        recorder.judged({DrillType::ShowNote,
                         3,
                         {spelled("a1"), {6, fret}},
                         Answer::at({6, fret}),
                         fret % 2 == 0,
                         800,
                         false});
    EXPECT_EQ(recorder.store().pendingAnswers(), 12u);
    EXPECT_EQ(recorder.store().notice(), HistoryStore::Notice::Locked);
    EXPECT_TRUE(recorder.retrying());
    EXPECT_GE(told.count(), 1);

    QTimer::singleShot(400, [other] {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.store().pendingAnswers() == 0; }, 5000));
    EXPECT_EQ(recorder.store().notice(), HistoryStore::Notice::None);
    EXPECT_FALSE(recorder.retrying());

    HistoryStore file;
    ASSERT_EQ(file.open(path, 0), HistoryStore::State::On);
    const auto answers = file.answers();
    ASSERT_EQ(answers.size(), 13u);
    EXPECT_EQ(answers.back().given, "s6f11");
    EXPECT_EQ(file.sessions().size(), 1u);
}

// The history keeps the text forms it has always stored: the spelling
// asked in lower case, and each kind of answer in its own form.
TEST(HistoryRecorder, StoresTheAskedSpellingAndEachAnswerInTheirTextForms) {
    QTemporaryDir folder;
    HistoryRecorder recorder(QDir(folder.path()).filePath("history.sqlite").toStdString(),
                             [] { return std::int64_t{1'797'408'000'000}; });
    const struct {
        const char* asked;
        Answer given;
        const char* asText;
    } cases[] = {
        {"a1", Answer::at({6, 5}), "s6f5"},
        {"b1f", Answer::at({5, 1}), "s5f1"},
        {"c2", Answer::pitchClass(0), "c"},
        {"b1f", Answer::pitchClass(10), "as"},
        {"g1ss", Answer::written(spelled("g1ss")), "G1ss"},
        {"b-1", Answer::written(spelled("b-1f")), "B-1f"},
        {"d2ff", Answer::nothingWritten(), ""},
        {"e1", Answer::played(40), "midi40"},
        {"e1", Answer::played(52, 4), "midi52"},
    };
    recorder.drillBegun(DrillType::ShowNote, 3, false);
    for (const auto& c : cases)
        recorder.judged(
            {DrillType::ShowNote, 3, {spelled(c.asked), {6, 0}}, c.given, false, 900, false});
    const auto answers = recorder.store().answers();
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(cases[i].asText);
        EXPECT_EQ(answers[i].asked, cases[i].asked);
        EXPECT_EQ(answers[i].given, cases[i].asText);
    }
}

// The weak-spot drill asks for the last drill of its type: its misses, each
// once, and nothing from earlier drills or from other types.
TEST(HistoryRecorder, GivesTheMissesOfTheLastDrillOfAType) {
    QTemporaryDir folder;
    HistoryRecorder recorder(QDir(folder.path()).filePath("history.sqlite").toStdString(),
                             [] { return std::int64_t{1'797'408'000'000}; });
    EXPECT_TRUE(recorder.lastDrillMisses(DrillType::ShowNote).empty());
    const auto verdict = [&](DrillType type, Position p, bool right) {
        recorder.judged({type, 3, {Spelling::parse("c2"), p}, Answer::at(p), right, 900, true});
    };
    recorder.drillBegun(DrillType::ShowNote, 3, true);
    verdict(DrillType::ShowNote, {1, 1}, false); // an older drill
    recorder.drillBegun(DrillType::ShowNote, 3, true);
    verdict(DrillType::ShowNote, {5, 3}, false);
    verdict(DrillType::ShowNote, {5, 3}, true);
    verdict(DrillType::ShowNote, {2, 7}, true);
    verdict(DrillType::ShowNote, {6, 0}, false);
    verdict(DrillType::ShowNote, {5, 3}, false);
    recorder.drillBegun(DrillType::NameNote, 3, true);
    verdict(DrillType::NameNote, {4, 4}, false);
    recorder.drillBegun(DrillType::Flash, 3, true); // another type
    verdict(DrillType::Flash, {3, 2}, false);
    EXPECT_EQ(recorder.lastDrillMisses(DrillType::ShowNote),
              (std::vector<Position>{{5, 3}, {6, 0}}));
    EXPECT_EQ(recorder.lastDrillMisses(DrillType::NameNote), (std::vector<Position>{{4, 4}}));
}

// Answers are filed with the instrument they were played on, and the
// weights come for the instrument's neck: on a seven-string guitar, its
// seventh string too.
TEST(HistoryRecorder, FilesTheInstrumentAndWeighsItsNeck) {
    QTemporaryDir folder;
    HistoryRecorder recorder(QDir(folder.path()).filePath("history.sqlite").toStdString(),
                             [] { return std::int64_t{1'797'408'000'000}; });
    const Instrument seven = presetInstrument(*findPreset("guitar7"));
    recorder.setInstrument(seven);
    recorder.drillBegun(DrillType::ShowNote, 3, false);
    recorder.judged(
        {DrillType::ShowNote, 3, {spelled("b-1"), {7, 0}}, Answer::at({7, 0}), false, 900, false});
    recorder.judged(
        {DrillType::ShowNote, 3, {spelled("e1"), {6, 0}}, Answer::at({6, 0}), true, 900, false});

    const auto answers = recorder.store().answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].asked, "b-1"); // below octave 0 too
    EXPECT_EQ(answers[0].instrument, "guitar7");
    EXPECT_EQ(answers[0].tuning, seven.tuningText());
    EXPECT_EQ(openMidiOf(answers[0]), seven.openMidiOf(7));

    const auto weights = recorder.weakSpotWeights(DrillType::ShowNote);
    ASSERT_TRUE(weights);
    EXPECT_EQ(weights->strings(), 7);
    EXPECT_EQ(weights->lastFret(), seven.frets);
    EXPECT_GT((*weights)[Position(7, 0)], (*weights)[Position(6, 0)]);
    const auto due = recorder.dueWeights(Skill::StaffToPosition);
    ASSERT_TRUE(due);
    EXPECT_EQ((*due)[Position(7, 0)], 1.0);
    EXPECT_EQ(recorder.lastDrillMisses(DrillType::ShowNote), (std::vector<Position>{{7, 0}}));

    // The standard guitar shares the six strings above, not the seventh.
    recorder.setInstrument(Instrument::standardGuitar());
    EXPECT_TRUE(recorder.lastDrillMisses(DrillType::ShowNote).empty());
    EXPECT_FALSE(recorder.dueWeights(Skill::StaffToPosition));
    const auto six = recorder.weakSpotWeights(DrillType::ShowNote);
    ASSERT_TRUE(six);
    EXPECT_EQ(six->strings(), 6);
}

} // namespace
