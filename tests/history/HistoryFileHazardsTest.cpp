// The history file where permissions, other programs, the disk or damage
// get in the way: no answer is dropped unseen, another program's database
// is never changed, and a damaged file gives up every row it still can.
#include "../settings/AsUnprivilegedUser.h"
#include "OldHistoryFile.h"
#include "history/HistoryStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro;
namespace fs = std::filesystem;
using Notice = HistoryStore::Notice;

namespace {

constexpr std::int64_t Dec16 = 1'797'408'000'000; // 2026-12-16T08:00:00Z

// The fret sets the time, the given answer and the response time, so answers at different frets
// can be told apart: fret 4 is 4 seconds after Dec16, "s6f4" and 704 ms.
AnswerRecord answer(std::int64_t session, int fret, bool correct) {
    AnswerRecord a;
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
    a.responseMs = 700 + fret;
    return a;
}

// A file that is missing or cannot be opened gives an empty string, so an absent log and an empty
// one compare equal.
std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A connection of another program, as the test's own raw SQLite handle.
struct OtherProgram {
    // Creates the database if the path does not exist yet, which the tests below use to put a file
    // in place before any store sees it.
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db); }
    ~OtherProgram() { sqlite3_close(db); }
    // Takes several statements separated by semicolons and stops at the first that fails,
    // returning false.
    bool run(const std::string& sql) {
        return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Returns the first column of the first row, or -1 if there is no row or the SQL does not
    // compile. Callers have to check for -1 before using the number.
    std::int64_t number(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        const std::int64_t value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }
    sqlite3* db = nullptr;
};

// Gives each test a folder of its own, with the history in a Kelvaro subfolder. Tests may replace
// that subfolder, mount over it or change the permissions in it.
class HistoryFileHazards : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep test programs running side by side out of each other's
        // files.
        folder = fs::temp_directory_path() /
                 ("kelvaro-hazards-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "Kelvaro");
        path = (folder / "Kelvaro" / "history.sqlite").string();
    }
    void TearDown() override {
        std::error_code error;
        // Rights are given back first, since a folder without them could not be emptied. The
        // error_code overloads keep a failed clean-up from throwing.
        fs::permissions(folder / "Kelvaro", fs::perms::owner_all, error);
        fs::remove_all(folder, error);
    }

    // A history of one drill with one answer, written and closed.
    AnswerRecord earlierAnswer() {
        // The store is local, so its connection is gone before the caller puts a hazard in place
        // or opens the file again.
        HistoryStore store;
        EXPECT_EQ(store.open(path, Dec16), HistoryStore::State::On);
        const AnswerRecord a = answer(store.beginSession(1, 3, false, Dec16), 1, true);
        EXPECT_TRUE(store.record(a));
        return a;
    }

    fs::path folder;
    std::string path;
};

// Something that keeps the file from taking answers, and its end.
struct Hazard {
    const char* name;
    Notice notice;
    bool readable; // the history already there still shows
    std::function<void(const std::string& path)> begin;
    std::function<void(const std::string& path)> end;
};

TEST_F(HistoryFileHazards, AnswersThatCannotBeWrittenWaitAndAreWrittenLater) {
    // Permission bits do not hold back root, so as root the read-only and unreadable cases would
    // put nothing in the way.
    KELVARO_RUN_UNPRIVILEGED();
    // Lives outside the table because begin opens this connection and end closes it. It has to
    // stay open in between, or the lock would be gone.
    std::unique_ptr<OtherProgram> other;
    const auto mode = [](const std::string& file, fs::perms perms) {
        fs::permissions(file, perms);
    };
    const Hazard hazards[] = {
        {"a read-only history file", Notice::ReadOnly, true,
         [&](const std::string& p) { mode(p, fs::perms::owner_read); },
         [&](const std::string& p) { mode(p, fs::perms::owner_read | fs::perms::owner_write); }},
        {"another program holding the write lock", Notice::Locked, true,
         [&](const std::string& p) {
             other = std::make_unique<OtherProgram>(p);
             // BEGIN IMMEDIATE takes the write lock at once, while readers can go on. The DELETE
             // matches no row, so the history stays as it was.
             ASSERT_TRUE(other->run("BEGIN IMMEDIATE"));
             ASSERT_TRUE(other->run("DELETE FROM answers WHERE 0"));
         },
         [&](const std::string&) {
             other->run("COMMIT");
             other.reset();
         }},
        {"a history file that cannot be read", Notice::Unreadable, false,
         [&](const std::string& p) { mode(p, fs::perms::none); },
         [&](const std::string& p) { mode(p, fs::perms::owner_read | fs::perms::owner_write); }},
    };
    for (const Hazard& hazard : hazards) {
        SCOPED_TRACE(hazard.name);
        // Each case starts from an empty folder, so no log, shared-memory file or permission is
        // left from the case before.
        fs::remove_all(folder / "Kelvaro");
        fs::create_directories(folder / "Kelvaro");
        const AnswerRecord before = earlierAnswer();
        hazard.begin(path);

        HistoryStore store;
        store.open(path, Dec16);
        EXPECT_EQ(store.answers().size(), hazard.readable ? 1u : 0u);
        // The drill begins while the file is blocked, so the drill has to wait along with its
        // answers.
        const std::int64_t session = store.beginSession(2, 0, true, Dec16 + 60'000);
        std::vector<AnswerRecord> during;
        for (int fret = 2; fret <= 4; ++fret) {
            during.push_back(answer(session, fret, fret != 3));
            if (fret == 4) { // on an instrument the file has not seen yet
                during.back().instrument = "guitar7";
                during.back().tuning = "B1 E2 A2 D3 G3 B3 E4";
                during.back().string = 7;
            }
            // False means not written yet, not lost: the answer must turn up in pendingAnswers
            // below.
            EXPECT_FALSE(store.record(during.back()));
        }
        EXPECT_EQ(store.notice(), hazard.notice) << store.message();
        EXPECT_EQ(store.pendingAnswers(), 3u);
        EXPECT_TRUE(store.needsFlush());
        // A flush that fails must leave the queue as it was, so the count of three is checked
        // again after it.
        EXPECT_FALSE(store.flush(Dec16 + 61'000)); // still in the way
        EXPECT_EQ(store.pendingAnswers(), 3u);

        hazard.end(path);
        // The same store recovers without being opened again: one flush writes the waiting
        // answers, clears the notice and leaves nothing to flush.
        EXPECT_TRUE(store.flush(Dec16 + 62'000)) << store.message();
        EXPECT_EQ(store.pendingAnswers(), 0u);
        EXPECT_EQ(store.notice(), Notice::None) << store.message();
        EXPECT_FALSE(store.needsFlush());
        const std::int64_t next = store.beginSession(2, 0, true, Dec16 + 70'000);
        EXPECT_GT(next, 0); // written at once again
        EXPECT_TRUE(store.record(answer(next, 5, true)));

        // A second store reads what is really in the file, whatever the first one holds in memory.
        HistoryStore later;
        ASSERT_EQ(later.open(path, Dec16), HistoryStore::State::On);
        const auto answers = later.answers();
        // One earlier answer, three that waited and one written directly after the flush.
        ASSERT_EQ(answers.size(), 5u);
        EXPECT_EQ(answers[0], before);
        // Index 0 is the earlier answer, so the waiting ones start at 1. answer() puts drill type
        // 1 into each record, so the 2 found here must come from the drill begun with
        // beginSession.
        for (std::size_t i = 0; i < during.size(); ++i) {
            EXPECT_EQ(answers[i + 1].fret, during[i].fret);
            EXPECT_EQ(answers[i + 1].correct, during[i].correct);
            EXPECT_EQ(answers[i + 1].drillType, 2); // filed under the drill begun meanwhile
            EXPECT_EQ(answers[i + 1].instrument, during[i].instrument);
            EXPECT_EQ(answers[i + 1].tuning, during[i].tuning);
            EXPECT_EQ(answers[i + 1].string, during[i].string);
        }
        // The earlier drill, the one begun while blocked and the one begun afterwards. The waiting
        // drill must be written once, not once per answer.
        EXPECT_EQ(later.sessions().size(), 3u);
    }
}

// A shared-memory file made read-only by a connection to a read-only
// history (or left so by another program of the user's) holds nothing of
// its own and does not stop answers once the history is writable.
TEST_F(HistoryFileHazards, AReadOnlySharedMemoryFileDoesNotStopAnswers) {
    KELVARO_RUN_UNPRIVILEGED();
    earlierAnswer();
    // Makes an empty file at the name SQLite uses for the shared memory of a write-ahead log, then
    // takes away the right to write to it.
    std::ofstream(path + "-shm").close();
    fs::permissions(path + "-shm", fs::perms::owner_read);
    HistoryStore store;
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    const std::int64_t session = store.beginSession(2, 0, false, Dec16);
    for (int fret = 0; fret < 18; ++fret)
        EXPECT_TRUE(store.record(answer(session, fret, true))) << store.message();
    EXPECT_EQ(store.notice(), Notice::None) << store.message();
    // The 18 answers just recorded and the earlier one.
    EXPECT_EQ(store.answers().size(), 19u);
}

// A file system of its own, small enough to fill, mounted over a folder
// for the length of one test.
class TinyDisk {
public:
    // Does not throw when the mount is impossible: it keeps the reason in m_why, and the test
    // skips itself with that text.
    explicit TinyDisk(const fs::path& where) : m_where(where) {
        if (::geteuid() != 0) {
            m_why = "mounting a small tmpfs needs root";
            return;
        }
        if (::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            m_why = std::string("mounting a small tmpfs failed: ") + std::strerror(errno);
        else
            m_mounted = true;
    }
    ~TinyDisk() {
        // Detaching works even while a file on the mount is still open. The folder underneath can
        // then be removed by TearDown, which runs after the test's locals are gone.
        if (m_mounted)
            ::umount2(m_where.c_str(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    // Writes small blocks until a write fails and returns that errno. The caller expects ENOSPC; a
    // filler file that could not be opened would give another error and stop the test.
    int fill() const {
        const int fd = ::open((m_where / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string block(512, 'f');
        int error = 0;
        while (error == 0)
            if (::write(fd, block.data(), block.size()) < 0)
                error = errno;
        ::close(fd);
        return error;
    }
    void empty() const { fs::remove(m_where / "filler"); }

private:
    fs::path m_where;
    bool m_mounted = false;
    std::string m_why;
};

TEST_F(HistoryFileHazards, OnAFullDiskAnswersWaitUntilThereIsRoom) {
    // Mounted before the first history is written, so that the history itself lies on the small
    // disk.
    TinyDisk disk(folder / "Kelvaro");
    if (!disk.mounted())
        GTEST_SKIP() << "no full disk to test on: " << disk.why();
    const AnswerRecord before = earlierAnswer();
    HistoryStore store;
    // Opened while there is still room, so that the disk fills up under a store already in use.
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    ASSERT_EQ(disk.fill(), ENOSPC);
    const std::int64_t session = store.beginSession(2, 0, false, Dec16);
    std::vector<AnswerRecord> during;
    for (int fret = 0; fret < 90; ++fret) {
        during.push_back(answer(session, fret % 13, fret % 4 != 0));
        store.record(during.back());
    }
    EXPECT_EQ(store.notice(), Notice::DiskFull) << store.message();
    // All 90 must be waiting: an answer counted as written here would show as a smaller number.
    EXPECT_EQ(store.pendingAnswers(), 90u);
    EXPECT_FALSE(store.flush(Dec16));

    disk.empty();
    EXPECT_TRUE(store.flush(Dec16)) << store.message();
    EXPECT_EQ(store.notice(), Notice::None);
    store.reset();
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    const auto answers = store.answers();
    // Counted after opening the file again: 1 earlier answer and 90 that waited. The last one has
    // fret 89 % 13 = 11.
    ASSERT_EQ(answers.size(), 91u);
    EXPECT_EQ(answers.front(), before);
    EXPECT_EQ(answers.back().fret, during.back().fret);
}

// Databases of other programs at the history's place: never given the
// program's tables, never turned into a write-ahead log, not one byte
// changed; what the user answers meanwhile waits.
TEST_F(HistoryFileHazards, AnotherProgramsDatabaseIsLeftAlone) {
    // The second case has a table called answers and version number 1 as well, so neither a
    // table's name nor the version is enough to take a file for a history: the columns must fit.
    const struct {
        const char* name;
        const char* schema;
    } foreign[] = {
        {"a table of its own", "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"},
        {"an answers table of other columns",
         "CREATE TABLE answers(id INTEGER PRIMARY KEY, question TEXT, reply TEXT);"
         "PRAGMA user_version=1;"},
        {"a sessions table of other columns",
         "CREATE TABLE sessions(id INTEGER PRIMARY KEY, name TEXT);"},
    };
    for (const auto& file : foreign) {
        SCOPED_TRACE(file.name);
        fs::remove(path);
        {
            OtherProgram other(path);
            ASSERT_TRUE(other.run(file.schema));
        }
        // Read after the other connection has closed, so the file is complete on disk.
        const std::string bytes = bytesOf(path);
        {
            // The store is gone before the bytes are compared, so anything it wrote on closing
            // would show too.
            HistoryStore store;
            EXPECT_EQ(store.open(path, Dec16), HistoryStore::State::Off);
            EXPECT_EQ(store.notice(), Notice::Foreign);
            EXPECT_NE(store.message().find("is not a Kelvaro history"), std::string::npos)
                << store.message();
            const std::int64_t session = store.beginSession(0, 0, false, Dec16);
            // Answering goes on with the history off. The answer is kept waiting, and even an
            // explicit flush must not put it into the foreign file.
            EXPECT_FALSE(store.record(answer(session, 1, true)));
            EXPECT_EQ(store.pendingAnswers(), 1u);
            EXPECT_FALSE(store.flush(Dec16));
        }
        // The header records the journal mode, so a switch to write-ahead logging would change
        // these bytes even if the log were gone again.
        EXPECT_EQ(bytesOf(path), bytes);
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
}

// A version-1 file cut down to its answers: the drills' table is made
// again, the old answers keep showing, and new ones are written.
TEST_F(HistoryFileHazards, AFileWithOnlyItsAnswersTableTakesNewAnswers) {
    {
        // This table has no columns for instrument or tuning and there is no sessions table, yet
        // both answers name session 7.
        OtherProgram old(path);
        ASSERT_TRUE(old.run(
            "CREATE TABLE answers(id INTEGER PRIMARY KEY, session INTEGER NOT NULL, "
            "time_utc_ms INTEGER NOT NULL, skill INTEGER NOT NULL, string INTEGER NOT NULL, "
            "fret INTEGER NOT NULL, asked TEXT NOT NULL, given TEXT NOT NULL, "
            "correct INTEGER NOT NULL, response_ms INTEGER NOT NULL, input INTEGER NOT NULL, "
            "adaptive INTEGER NOT NULL);"
            "INSERT INTO answers VALUES(1, 7, 1797408000000, 0, 5, 1, 'b1f', 'as', 1, 900, 0, 0);"
            "INSERT INTO answers VALUES(2, 7, 1797408002000, 0, 5, 3, 'c2', 'b', 0, 1900, 0, 1);"
            "PRAGMA user_version=1;"));
    }
    HistoryStore store;
    ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
    EXPECT_EQ(store.notice(), Notice::None) << store.message();
    const std::int64_t session = store.beginSession(1, 3, false, Dec16 + 10'000);
    ASSERT_GT(session, 0);
    EXPECT_TRUE(store.record(answer(session, 4, true)));

    const auto answers = store.answers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].given, "as");
    EXPECT_EQ(answers[0].drillType, static_cast<int>(DrillType::NameNote)); // from its skill
    EXPECT_EQ(answers[2].fret, 4);
    const auto sessions = store.sessions();
    // The new drill comes first and the old one second. Session 7 has no row of its own, so its
    // details must come from its answers: two questions, started at the time of the first, and
    // adaptive although only the second answer was marked so.
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1].id, 7);
    EXPECT_EQ(sessions[1].questions, 2);
    EXPECT_EQ(sessions[1].startedUtcMs, 1'797'408'000'000);
    EXPECT_TRUE(sessions[1].adaptive);
}

// A history of 3,006 answers with one bit flipped in one page behind a
// whole header.
class DamagedHistory : public HistoryFileHazards {
protected:
    static constexpr int Answers = 3006;

    // version: of the file written; 0 for this program's own.
    void write(int inLog, int version) {
        if (version == 0) {
            // Opened and closed again only to have the program make its own tables.
            HistoryStore store;
            ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
        } else {
            ASSERT_TRUE(test::writeOldHistory(path, version, {}));
        }
        OtherProgram writer(path);
        ASSERT_TRUE(writer.run("BEGIN"));
        for (int s = 1; s <= 30; ++s)
            ASSERT_TRUE(writer.run("INSERT INTO sessions VALUES(" + std::to_string(s) + ", " +
                                   std::to_string(Dec16 + s * 3'600'000) + ", 1, 3, 0)"));
        for (int i = 1; i <= Answers + inLog; ++i) {
            // Reached only when inLog is above 0. The answers so far are committed and moved into
            // the main file, then checkpoints are switched off, both automatic and on closing.
            // With inLog 6, rows 3007 to 3012 stay in the log.
            if (i == Answers + 1) {
                ASSERT_TRUE(writer.run("COMMIT"));
                ASSERT_TRUE(writer.run("PRAGMA wal_checkpoint(TRUNCATE)"));
                ASSERT_TRUE(writer.run("PRAGMA wal_autocheckpoint=0"));
                sqlite3_db_config(writer.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                ASSERT_TRUE(writer.run("BEGIN"));
            }
            // Everything follows from i, and the time rises by 1 ms a row, so order and duplicates
            // can be checked later. Row 3006 gets session 6, string 1, fret 3, a wrong answer and
            // 3506 ms.
            const std::string row =
                std::to_string(i) + ", " + std::to_string(1 + (i - 1) % 30) + ", " +
                std::to_string(Dec16 + i) + ", 1, " + std::to_string(1 + i % 6) + ", " +
                std::to_string(i % 13) + ", 'a1', 's6f" + std::to_string(i % 13) + "', " +
                std::to_string(i % 3 != 0) + ", " + std::to_string(500 + i) + ", 0, 0";
            // Naming the columns lets one statement fit both the program's own table and that of
            // an older version.
            ASSERT_TRUE(writer.run("INSERT INTO answers(id, session, time_utc_ms, skill, string, "
                                   "fret, asked, given, correct, response_ms, input, adaptive) "
                                   "VALUES(" +
                                   row + ")"));
        }
        ASSERT_TRUE(writer.run("COMMIT"));
        // Without answers for the log, everything is moved into the main file here, so that the
        // damage hits the only copy of a page.
        if (!inLog) {
            ASSERT_TRUE(writer.run("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
    }

    // Flips one bit in the cell count of the sixth leaf page of a table or
    // index; returns the cells that page held.
    int flipBit(const std::string& name) {
        int page = 0;
        int cells = 0;
        {
            OtherProgram reader(path);
            // Closing this connection would otherwise move the log into the main file and undo
            // what write() set up.
            sqlite3_db_config(reader.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // dbstat lists the pages of each table and index, and OFFSET 5 skips five leaves. Both
            // queries share this text so that page and cell count belong together.
            const std::string where =
                " FROM dbstat WHERE name = '" + name + "' AND pagetype = 'leaf' LIMIT 1 OFFSET 5";
            page = static_cast<int>(reader.number("SELECT pageno" + where));
            cells = static_cast<int>(reader.number("SELECT ncell" + where));
        }
        // Rules out -1, meaning no such leaf, and page 1, whose b-tree header comes after the file
        // header and so lies at another offset.
        EXPECT_GT(page, 1);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Pages count from 1 and are taken as 4096 bytes long. The cell count is two bytes at
        // offset 3 of the page, high byte first: for page 9 that is byte 8 * 4096 + 3 = 32771.
        file.seekg((page - 1) * 4096 + 3);
        char high = 0;
        file.get(high);
        // Reading moved the position on, and a file stream needs a seek between reading and
        // writing.
        file.seekp((page - 1) * 4096 + 3);
        // Bit 0x40 of the high byte is worth 16384, so the count becomes far larger than a
        // 4096-byte page can hold.
        file.put(static_cast<char>(high ^ 0x40));
        return cells;
    }
};

TEST_F(DamagedHistory, IsMovedAsideWithItsLogAndEveryReadableAnswerKept) {
    // Damage to an index loses no rows, because the table still holds them all. Damage to a leaf
    // of the table costs the rows on that leaf.
    const struct {
        const char* name;
        const char* page;
        int inLog; // answers still in the write-ahead log
        bool rowsLost;
        int version = 0; // of the damaged file; 0: this program's
    } cases[] = {
        {"an index page", "answers_by_position", 0, false},
        {"a page of the answers", "answers", 0, true},
        {"a page of the answers, the last answers in the log", "answers", 6, true},
        {"a page of the answers of a version 2 file", "answers", 0, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "Kelvaro");
        fs::create_directories(folder / "Kelvaro");
        write(c.inLog, c.version);
        const int lostCells = flipBit(c.page);
        // Taken after the damage and before the store opens the file, to compare with the file
        // moved aside.
        const std::string damagedBytes = bytesOf(path);
        const std::string log = bytesOf(path + "-wal");
        EXPECT_EQ(!log.empty(), c.inLog > 0);

        HistoryStore store;
        // Opening alone does the rescue: the damaged file is moved aside, its rows go into a fresh
        // one, and the history is on. The date in the new name comes from the time passed in.
        ASSERT_EQ(store.open(path, Dec16), HistoryStore::State::On);
        EXPECT_EQ(store.notice(), Notice::Rescued) << store.message();
        EXPECT_EQ(store.noticeFile(), "history.sqlite.corrupt-2026-12-16");
        const int total = Answers + c.inLog;
        // A leaf cell of a table is one row, so exactly the cells of the damaged page may be
        // missing, and no row from its neighbours.
        const int expected = c.rowsLost ? total - lostCells : total;
        EXPECT_EQ(store.keptAnswers(), expected);
        EXPECT_NE(store.message().find(std::to_string(expected) + " answers"), std::string::npos)
            << store.message();
        const auto answers = store.answers();
        ASSERT_EQ(static_cast<int>(answers.size()), expected);
        // The damage is confined to the answers or their index, so all 30 drills must survive.
        EXPECT_EQ(store.sessions().size(), 30u);
        for (std::size_t i = 1; i < answers.size(); ++i)
            ASSERT_LT(answers[i - 1].timeUtcMs, answers[i].timeUtcMs); // in order, none twice
        EXPECT_EQ(answers.back().timeUtcMs, Dec16 + total);            // the log's answers too
        // Answers of every version were played on the standard guitar.
        EXPECT_TRUE(std::all_of(answers.begin(), answers.end(), [](const AnswerRecord& a) {
            return a.instrument == "guitar" && a.tuning == "E2 A2 D3 G3 B3 E4";
        }));

        const std::int64_t session = store.beginSession(1, 3, false, Dec16);
        // Goes into the fresh file, so the comparison below also shows that later writes leave the
        // one moved aside alone.
        EXPECT_TRUE(store.record(answer(session, 2, true)));
        const std::string aside = path + ".corrupt-2026-12-16";
        EXPECT_EQ(bytesOf(aside), damagedBytes); // never written into
        // SQLite finds a log by the database's name with -wal added, so the log has to be moved
        // under the matching name or its answers would be cut off from the damaged file.
        EXPECT_EQ(bytesOf(aside + "-wal"), log);

        HistoryStore later; // the fresh file is whole
        ASSERT_EQ(later.open(path, Dec16), HistoryStore::State::On);
        EXPECT_EQ(later.notice(), Notice::None) << later.message();
        // The rescued answers and the one recorded since, read by a store that finds nothing left
        // to rescue.
        EXPECT_EQ(static_cast<int>(later.answers().size()), expected + 1);
    }
}

} // namespace
