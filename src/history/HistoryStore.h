#pragma once

#include "history/AnswerRecord.h"
#include "history/HistoryQueries.h"
#include "history/SqliteStatement.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace kelvaro {

// The practice history: every verdict of every drill, in one SQLite file
// (write-ahead log, each answer committed on its own, so a killed program
// loses at most the answer in flight). The file is checked when it is
// opened: one that is not a database, or whose pages are damaged, is moved
// aside with its log and a fresh one is started with every answer that
// could still be read; a database of another program is left alone. An
// answer that cannot be written (a read-only file, another program holding
// the lock, a full disk) waits in memory until flush() can write it, so a
// drill never stops because of the file and no answer is dropped unseen.
class HistoryStore {
public:
    // 2: the totals the progress window and the weak-spot draw read.
    // 3: the instrument of each answer; positions totalled by string, its
    // open pitch and fret.
    static constexpr int SchemaVersion = 3;
    enum class State { Closed, On, Off };

    HistoryStore() = default;
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens or creates the file at path (its folder is made when missing).
    // nowUtcMs dates a damaged file moved aside. message() says in one line
    // what the user should know: a file moved aside, why history is off, or
    // why answers are not being saved.
    State open(const std::string& path, std::int64_t nowUtcMs);
    State state() const { return m_state; }
    // Closes the file and forgets what waits; the next open() starts afresh.
    void reset();
    const std::string& message() const { return m_message; }
    // What message() says, as data, for a user interface that words it in
    // the user's language: the kind, and the file it names (the history
    // file, its folder, or the damaged file's new name).
    enum class Notice {
        None,
        Off,        // no history file was given
        Unwritable, // the file or its folder cannot be made or written
        Newer,      // written by a newer Kelvaro; left alone
        MovedAside, // not a database: moved aside, a fresh one started
        Rescued,    // damaged pages: moved aside, keptAnswers() kept
        Unreadable, // the file cannot be read
        Foreign,    // another program's database; left alone
        ReadOnly,   // answers wait: the file (or its folder) is read-only
        Locked,     // answers wait: another program holds the write lock
        DiskFull,   // answers wait: no room on the disk
    };
    Notice notice() const;
    const std::string& noticeFile() const;
    // The answers copied from a damaged file into the fresh one.
    int keptAnswers() const { return m_kept; }
    const std::string& path() const { return m_path; }

    // A new drill; its id, a provisional (negative) id while it waits to be
    // written, or 0 while no history is kept.
    std::int64_t beginSession(int drillType, int drillMode, bool adaptive, std::int64_t nowUtcMs);
    // True when the answer is in the file now; false when it waits (or no
    // history is kept).
    bool record(const AnswerRecord& answer);
    // Writes what waits, opening the file again where it could not be
    // opened or written; true when nothing waits any more.
    bool flush(std::int64_t nowUtcMs);
    // Answers held in memory because the file could not take them.
    std::size_t pendingAnswers() const { return m_pending.size(); }
    // Whether a later flush() may be needed: answers wait, or the file
    // cannot be written now.
    bool needsFlush() const;

    // The reads a user waits for, from the kept totals; empty while off.
    HistoryQueries queries() const;
    std::vector<SessionSummary> sessions() const; // newest first
    std::vector<AnswerRecord> answers() const;    // oldest first
    std::vector<AnswerRecord> answers(Skill skill) const;
    bool clear();

private:
    // A drill begun in this run, kept until the program ends so that its
    // answers can always be filed under it, also in a file opened anew.
    struct Begun {
        std::int64_t id = 0;    // its row; 0 while not yet written
        bool confirmed = false; // the row is known to be in the open file
        std::int64_t startedUtcMs = 0;
        int drillType = 0;
        int drillMode = 0;
        bool adaptive = false;
    };

    void openFile(std::int64_t nowUtcMs, int attempt);
    int connect(std::int64_t nowUtcMs, int attempt, bool existed);
    bool inspect();
    bool quickCheck();
    bool configure();
    bool migrate();
    bool repairMissingSessions();
    bool fileInstruments();
    bool fileStrings(std::int64_t instrument, const std::string& tuning);
    using InstrumentRows = std::map<std::pair<std::string, std::string>, std::int64_t>;
    std::int64_t instrumentRow(const std::string& preset, const std::string& tuning,
                               InstrumentRows& ids);
    bool execute(const char* sql);
    void tell(Notice notice, const std::string& file);
    void trouble(Notice notice, const std::string& file);
    void troubleFrom(int result);
    void diagnoseReadOnly();
    void close();
    bool moveAside(std::int64_t nowUtcMs);
    void rescue(std::int64_t nowUtcMs, int attempt);
    bool writePending(bool mayReopen = true);
    std::vector<AnswerRecord> readAnswers(const char* sql, int skill) const;

    sqlite3* m_db = nullptr;
    // Prepared once per open file: an answer is recorded on the GUI thread.
    std::unique_ptr<SqliteStatement> m_insertAnswer;
    State m_state = State::Closed;
    std::string m_path;
    std::string m_message;
    Notice m_notice = Notice::None; // what opening the file found
    std::string m_noticeFile;
    Notice m_trouble = Notice::None; // why answers wait, while they do
    std::string m_troubleFile;
    bool m_reopen = false; // the connection cannot write: open anew to retry
    int m_kept = 0;
    int m_fileVersion = 0;           // of the file as it was opened
    InstrumentRows m_instrumentRows; // by preset and tuning, in the open file

    std::map<std::int64_t, Begun> m_begun; // by the id beginSession() gave
    std::int64_t m_nextProvisional = -1;
    std::vector<AnswerRecord> m_pending; // oldest first
};

} // namespace kelvaro
