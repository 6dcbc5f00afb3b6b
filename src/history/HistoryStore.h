#pragma once

#include "AnswerRecord.h"
#include "HistoryQueries.h"
#include "SqliteStatement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace kelvaro {

// The practice history: every verdict of every drill, in one SQLite file
// (write-ahead log, each answer committed on its own, so a killed program
// loses at most the answer in flight). A damaged file is moved aside and a
// fresh one started; where the file cannot be written at all the history is
// off and every call does nothing, so a drill never stops because of it.
class HistoryStore {
public:
    // 2: the totals the progress window and the weak-spot draw read.
    static constexpr int SchemaVersion = 2;
    enum class State { Closed, On, Off };

    HistoryStore() = default;
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Opens or creates the file at path (its folder is made when missing).
    // nowUtcMs dates a damaged file moved aside. message() says in one line
    // what the user should know: a file moved aside, or why history is off.
    State open(const std::string& path, std::int64_t nowUtcMs);
    State state() const { return m_state; }
    // Closes the file; the next open() starts afresh.
    void reset();
    const std::string& message() const { return m_message; }
    // What message() says, as data, for a user interface that words it in
    // the user's language: the kind, and the file it names (the history
    // file, or the damaged file's new name).
    enum class Notice { None, Off, Unwritable, Newer, MovedAside };
    Notice notice() const { return m_notice; }
    const std::string& noticeFile() const { return m_noticeFile; }
    const std::string& path() const { return m_path; }

    // A new drill; its id, or 0 while the history is off.
    std::int64_t beginSession(int drillType, int drillMode, bool adaptive, std::int64_t nowUtcMs);
    bool record(const AnswerRecord& answer);

    // The reads a user waits for, from the kept totals; empty while off.
    HistoryQueries queries() const;
    std::vector<SessionSummary> sessions() const; // newest first
    std::vector<AnswerRecord> answers() const;    // oldest first
    std::vector<AnswerRecord> answers(Skill skill) const;
    bool clear();

private:
    bool configure();
    bool migrate();
    bool execute(const char* sql);
    void tell(Notice notice, const std::string& file);
    void close();
    void fail(int result);
    bool moveAside(std::int64_t nowUtcMs);
    std::vector<AnswerRecord> readAnswers(const char* sql, int skill) const;

    sqlite3* m_db = nullptr;
    // Prepared once per open file: an answer is recorded on the GUI thread.
    std::unique_ptr<SqliteStatement> m_insertAnswer;
    State m_state = State::Closed;
    std::string m_path;
    std::string m_message;
    Notice m_notice = Notice::None;
    std::string m_noticeFile;
};

} // namespace kelvaro
