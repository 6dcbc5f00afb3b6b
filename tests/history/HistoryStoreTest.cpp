/*
 * Runs the history store against real SQLite files in a temporary folder, going through its public
 * calls and, where the stored version must change, through SQLite directly. The fixture hands out
 * a path whose parent folder does not exist yet, so a test either lets the store create it or
 * prepares a file there first. A test opens the store, begins a session and records answers under
 * the returned id. A positive id means the session was written; a negative one means the store is
 * off and holds the session in memory. Reading back through a second store object shows what
 * really reached the file.
 */
#include "history/HistoryStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kelvaro;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t Dec16 = 1'797'408'000'000; // 2026-12-16T08:00:00Z

class HistoryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests that run side by side in separate processes out of each
        // other's folder.
        folder = fs::temp_directory_path() /
                 ("kelvaro-history-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, since TearDown does not run after a crash.
        fs::remove_all(folder);
        path = (folder / "Kelvaro" / "history.sqlite").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static AnswerRecord answer(std::int64_t session, int fret, bool correct, int ms) {
        AnswerRecord a;
        // The time follows the fret, not the order of the calls: two answers at fret 5 share a
        // time, and fret 2 lies before both.
        a.timeUtcMs = Dec16 + fret * 1000;
        a.session = session;
        a.drillType = 1;
        a.drillMode = 3;
        a.skill = Skill::StaffToPosition;
        a.string = 6;
        a.fret = fret;
        a.asked = "a1";
        a.given = "s6f" + std::to_string(fret);
        a.correct = correct;
        a.responseMs = ms;
        return a;
    }
    void writeFile(const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a store opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string bytesOf(const std::string& file) {
        // Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an
        // empty string.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
    std::string path;
};

TEST_F(HistoryStoreTest, ASessionAndItsAnswersComeBackAsWritten) {
    std::vector<AnswerRecord> written;
    {
        // The block ends the first store's life, so the reopened one below can take its answers
        // from nowhere but the file.
        HistoryStore store;
        ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
        EXPECT_EQ(store.message(), "");
        const std::int64_t session = store.beginSession(1, 3, false, Dec16);
        ASSERT_GT(session, 0);
        for (const auto& [fret, correct, ms] :
             {std::tuple{5, true, 900}, {3, false, 2400}, {5, true, 1200}, {7, true, 700}}) {
            written.push_back(answer(session, fret, correct, ms));
            ASSERT_TRUE(store.record(written.back()));
        }
        // Differs from the others in skill, input and adaptive flag, so the filter by skill has
        // one answer to find and those two fields are seen to survive storage.
        AnswerRecord other = answer(session, 2, true, 500);
        other.skill = Skill::PositionToName;
        other.input = InputMethod::Keyboard;
        other.adaptive = true;
        ASSERT_TRUE(store.record(other));
        written.push_back(other);
    }
    HistoryStore reopened; // a later start reads what the last one wrote
    ASSERT_EQ(reopened.open(path, Dec16), HistoryStore::State::On);
    // Compares whole records in order. The times run 5, 3, 5, 7 and 2 seconds after Dec16, so the
    // answers must come back as recorded, not sorted by time.
    EXPECT_EQ(reopened.answers(), written);
    EXPECT_EQ(reopened.answers(Skill::PositionToName).size(), 1u);
    const auto sessions = reopened.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].questions, 5);
    EXPECT_EQ(sessions[0].correct, 4);
    // Sorted, the times are 500, 700, 900, 1200 and 2400 ms, and the third is the median.
    EXPECT_EQ(sessions[0].medianResponseMs, 900);
    EXPECT_EQ(sessions[0].startedUtcMs, Dec16);
}

TEST_F(HistoryStoreTest, AnEmptyFileIsGivenTheSchemaAndANewerOneIsLeftAlone) {
    writeFile(""); // SQLite's own empty database: version 0
    {
        HistoryStore store;
        ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
        EXPECT_GT(store.beginSession(0, 0, false, Dec16), 0);
    }
    // The store above is closed by now. The version is raised through SQLite itself to one far
    // beyond what the store knows.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    HistoryStore store;
    EXPECT_EQ(store.open(path, Dec16), HistoryStore::State::Off);
    EXPECT_NE(store.message().find("newer"), std::string::npos) << store.message();
    EXPECT_LT(store.beginSession(0, 0, false, Dec16), 0); // kept in memory, not written
    EXPECT_TRUE(fs::exists(path));                        // never moved aside or replaced
}

TEST_F(HistoryStoreTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
    // SQLite recognises a database by a fixed header at its start, which this text lacks.
    writeFile(std::string("this is not a database at all, just bytes") + std::string(4000, 'x'));
    // SQLite keeps its write-ahead log beside the database under this suffix. The log can hold
    // answers not yet copied into the main file, so it has to move along under the matching name.
    std::ofstream(path + "-wal", std::ios::binary) << "a log that may hold answers";
    HistoryStore store;
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    // The date in the name comes from the time passed to open, not from the system clock, which
    // makes it predictable here.
    const fs::path aside = fs::path(path).string() + ".corrupt-2026-12-16";
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(bytesOf(aside.string() + "-wal"), "a log that may hold answers"); // kept with it
    EXPECT_NE(store.message().find("history.sqlite.corrupt-2026-12-16"), std::string::npos)
        << store.message();
    const std::int64_t session = store.beginSession(2, 4, false, Dec16);
    EXPECT_TRUE(store.record(answer(session, 1, true, 800)));
    EXPECT_EQ(store.answers().size(), 1u);
}

TEST_F(HistoryStoreTest, AFolderThatCannotBeMadeTurnsHistoryOffAndDrillsGoOn) {
    fs::create_directories(folder);
    // A plain file already has the folder's name, so creating the folder fails whatever rights the
    // user running the test has.
    std::ofstream(folder / "Kelvaro") << "a file where the folder should be";
    HistoryStore store;
    EXPECT_EQ(store.open(path, Dec16), HistoryStore::State::Off);
    EXPECT_NE(store.message().find("History is off"), std::string::npos) << store.message();
    const std::int64_t session = store.beginSession(0, 0, false, Dec16);
    EXPECT_LT(session, 0); // kept in memory, not written
    // False means not written, not lost: the answer is counted as pending on the next line.
    EXPECT_FALSE(store.record(answer(session, 1, true, 1)));
    EXPECT_EQ(store.pendingAnswers(), 1u);
    // Reading covers stored answers, so the pending one does not show up.
    EXPECT_TRUE(store.answers().empty());
    EXPECT_TRUE(store.sessions().empty());
}

// The insert statement is kept between answers; it must follow the store
// to a new file instead of writing into the one closed.
TEST_F(HistoryStoreTest, AnswersAfterAReopenGoToTheNewFileOnly) {
    const std::string other = (folder / "other" / "history.sqlite").string();
    HistoryStore store;
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    const std::int64_t first = store.beginSession(1, 3, false, Dec16);
    ASSERT_TRUE(store.record(answer(first, 1, true, 900)));
    ASSERT_TRUE(store.record(answer(first, 2, false, 1900)));

    // Closes the first file but keeps the store object, which is what carries a kept statement
    // over to the next open.
    store.reset();
    ASSERT_EQ(store.open(other, Dec16), HistoryStore::State::On);
    const std::int64_t second = store.beginSession(1, 3, false, Dec16);
    ASSERT_TRUE(store.record(answer(second, 3, true, 700)));
    ASSERT_EQ(store.answers().size(), 1u);
    EXPECT_EQ(store.answers().front().fret, 3);

    // A second store reads the first file while the other one is still open elsewhere. Two
    // answers, the last at fret 2, show that the answer at fret 3 did not land here.
    HistoryStore firstFile;
    ASSERT_EQ(firstFile.open(path, Dec16), HistoryStore::State::On);
    ASSERT_EQ(firstFile.answers().size(), 2u);
    EXPECT_EQ(firstFile.answers().back().fret, 2);
}

TEST_F(HistoryStoreTest, ClearDeletesEverything) {
    HistoryStore store;
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    const std::int64_t session = store.beginSession(0, 0, false, Dec16);
    ASSERT_TRUE(store.record(answer(session, 1, true, 1)));
    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.answers().empty());
    EXPECT_TRUE(store.sessions().empty());
}

} // namespace
