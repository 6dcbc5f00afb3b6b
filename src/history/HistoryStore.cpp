#include "history/HistoryStore.h"

#include "history/AnswerRow.h"
#include "history/HistoryRescue.h"
#include "history/HistorySummary.h"
#include "history/Median.h"
#include "history/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// Version 1: one row a drill, one row an answer; positions indexed per skill
// for the weak-spot draw and the heatmap.
constexpr const char* SchemaV1 = R"(
CREATE TABLE IF NOT EXISTS sessions(
    id INTEGER PRIMARY KEY,
    started_utc_ms INTEGER NOT NULL,
    drill_type INTEGER NOT NULL,
    drill_mode INTEGER NOT NULL,
    adaptive INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS answers(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL REFERENCES sessions(id),
    time_utc_ms INTEGER NOT NULL,
    skill INTEGER NOT NULL,
    string INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    asked TEXT NOT NULL,
    given TEXT NOT NULL,
    correct INTEGER NOT NULL,
    response_ms INTEGER NOT NULL,
    input INTEGER NOT NULL,
    adaptive INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_position ON answers(skill, string, fret);
CREATE INDEX IF NOT EXISTS answers_by_session ON answers(session);
)";

// Version 3: the instrument of each answer, with the open pitch of each of
// its strings. Its first row is the standard guitar, which every answer of
// an earlier version was played on: the column's default files them under
// it without rewriting a row.
constexpr const char* SchemaV3 = R"(
CREATE TABLE IF NOT EXISTS instruments(
    id INTEGER PRIMARY KEY,
    preset TEXT NOT NULL,
    tuning TEXT NOT NULL,
    UNIQUE(preset, tuning));
CREATE TABLE IF NOT EXISTS instrument_strings(
    instrument INTEGER NOT NULL REFERENCES instruments(id),
    string INTEGER NOT NULL,
    open_midi INTEGER NOT NULL,
    PRIMARY KEY(instrument, string)) WITHOUT ROWID;
)";
constexpr std::int64_t StandardGuitarRow = 1;

constexpr const char* SessionColumns = "id, started_utc_ms, drill_type, drill_mode, adaptive";
constexpr const char* InstrumentColumns = "id, preset, tuning";
constexpr const char* InstrumentStringColumns = "instrument, string, open_midi";

// The columns a table of the program's has in a file of a version; nullptr
// for a table that is not the program's.
const char* expectedColumns(const std::string& table, int version) {
    if (table == "sessions")
        return SessionColumns;
    if (table == "answers")
        return version < 3 ? AnswerRow::TableColumnsV2 : AnswerRow::TableColumns;
    if (table == "instruments" && version >= 3)
        return InstrumentColumns;
    if (table == "instrument_strings" && version >= 3)
        return InstrumentStringColumns;
    return HistorySummary::tableColumns(table, version);
}

bool damaged(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string dateOf(std::int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

void keepLogOnClose(sqlite3* db, bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

bool writable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// The columns of a table as the program made it, in order.
std::string columnsOf(sqlite3* db, const std::string& table) {
    SqliteStatement info(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    info.bind(1, std::string_view(table));
    std::string names;
    while (info.step())
        names += (names.empty() ? "" : ", ") + info.text(0);
    return names;
}

} // namespace

HistoryStore::~HistoryStore() {
    close();
}

void HistoryStore::reset() {
    close();
    m_state = State::Closed;
    m_reopen = false;
    m_kept = 0;
    m_begun.clear();
    m_pending.clear();
    tell(Notice::None, {});
    trouble(Notice::None, {});
}

void HistoryStore::close() {
    m_insertAnswer.reset();
    m_instrumentRows.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

HistoryStore::Notice HistoryStore::notice() const {
    return m_trouble != Notice::None ? m_trouble : m_notice;
}

const std::string& HistoryStore::noticeFile() const {
    return m_trouble != Notice::None ? m_troubleFile : m_noticeFile;
}

HistoryStore::State HistoryStore::open(const std::string& path, std::int64_t nowUtcMs) {
    close();
    m_path = path;
    tell(Notice::None, {});
    trouble(Notice::None, {});
    m_kept = 0;
    if (path.empty()) {
        m_state = State::Off;
        tell(Notice::Off, {});
        return m_state;
    }
    openFile(nowUtcMs, 0);
    return m_state;
}

// Nothing is written to the file before it is known to be the program's
// own and whole: another program's database is never turned into a
// write-ahead log or given tables, and a damaged one gets no new answers.
void HistoryStore::openFile(std::int64_t nowUtcMs, int attempt) {
    close();
    m_state = State::Off;
    m_reopen = false;
    trouble(Notice::None, {});
    std::error_code error;
    const fs::path file(m_path);
    const bool existed = fs::exists(file, error);
    if (!existed && !fs::create_directories(file.parent_path(), error) && error) {
        tell(Notice::Unwritable, m_path);
        return;
    }
    if (existed && ::access(m_path.c_str(), R_OK) != 0) {
        tell(Notice::Unreadable, m_path);
        return;
    }
    // A connection to a read-only history makes its log and shared memory
    // read-only too, and they stay so after the history is writable again:
    // the user's own are made writable with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = m_path + suffix;
        struct stat info {};
        if (existed && writable(m_path) && ::stat(companion.c_str(), &info) == 0 &&
            info.st_uid == ::geteuid() && !writable(companion))
            ::chmod(companion.c_str(), (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
    }
    const int result = connect(nowUtcMs, attempt, existed);
    if (result == SQLITE_OK)
        return;
    close();
    if (damaged(result) && attempt == 0 && moveAside(nowUtcMs)) {
        openFile(nowUtcMs, attempt + 1);
        return;
    }
    if (m_notice != Notice::None)
        return;
    // A file that could not be opened at all: answers wait for the reason
    // found, said as the state of the file.
    const Notice why = m_trouble;
    const std::string what = m_troubleFile.empty() ? m_path : m_troubleFile;
    trouble(Notice::None, {});
    switch (why) {
    case Notice::ReadOnly:
    case Notice::Locked:
    case Notice::DiskFull:
        trouble(why, what);
        break;
    default:
        tell(existed ? Notice::Unreadable : Notice::Unwritable, m_path);
    }
}

// Opens the connection and checks, sets up and migrates the file; SQLITE_OK
// when the history is on (or the file was handed to rescue()), else why not.
int HistoryStore::connect(std::int64_t nowUtcMs, int attempt, bool existed) {
    int result =
        sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK)
        return result;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 200);
    // Closing the last connection would write the log into the file and
    // delete it; a file not yet known to be whole keeps its log as it is.
    keepLogOnClose(m_db, true);
    if (!inspect()) {
        result = sqlite3_extended_errcode(m_db);
        if (m_notice == Notice::None && !damaged(result))
            troubleFrom(result);
        return result == SQLITE_OK ? SQLITE_ERROR : result;
    }
    if (!quickCheck()) {
        rescue(nowUtcMs, attempt);
        return SQLITE_OK;
    }
    keepLogOnClose(m_db, false);
    if (!configure() || !migrate()) {
        result = sqlite3_extended_errcode(m_db);
        // A file whose tables are there but which cannot take the rest of
        // the set-up can still be read.
        if (!existed || sqlite3_db_readonly(m_db, "main") != 1) {
            troubleFrom(result);
            return result == SQLITE_OK ? SQLITE_ERROR : result;
        }
    }
    m_state = State::On;
    for (auto& [handle, begun] : m_begun)
        begun.confirmed = false; // perhaps another file than before
    std::error_code error;
    const std::string shm = m_path + "-shm";
    if (sqlite3_db_readonly(m_db, "main") == 1 || !writable(m_path) ||
        !writable(fs::path(m_path).parent_path().string()) ||
        (fs::exists(shm, error) && !writable(shm)))
        diagnoseReadOnly();
    return SQLITE_OK;
}

// Reads what the file is without writing to it: its version, and whether
// every table in it is one of the program's, with the program's columns.
bool HistoryStore::inspect() {
    SqliteStatement version(m_db, "PRAGMA user_version");
    if (!version.step())
        return false;
    const std::int64_t from = version.integer(0);
    if (from > SchemaVersion) {
        tell(Notice::Newer, m_path);
        return false;
    }
    m_fileVersion = static_cast<int>(from);
    SqliteStatement tables(m_db, "SELECT name FROM sqlite_schema WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    while (tables.step()) {
        const std::string name = tables.text(0);
        const char* expected = expectedColumns(name, static_cast<int>(from));
        if (!expected || columnsOf(m_db, name) != expected) {
            tell(Notice::Foreign, m_path);
            return false;
        }
    }
    return tables.done();
}

// The header may be whole while a table or index page behind it is not;
// only a check of every page finds that before answers are read from it or
// written into it.
bool HistoryStore::quickCheck() {
    SqliteStatement check(m_db, "PRAGMA quick_check");
    if (!check.step())
        return !damaged(check.lastResult());
    return check.text(0) == "ok";
}

// A crash loses at most the answer in flight: every answer is its own
// transaction in the write-ahead log.
bool HistoryStore::configure() {
    SqliteStatement journal(m_db, "PRAGMA journal_mode=WAL");
    if (!journal.step())
        return false;
    return execute("PRAGMA synchronous=NORMAL") && execute("PRAGMA foreign_keys=ON");
}

// Each version's step runs in order from the file's version. A table of
// version 1 that is missing (a file cut down by hand or by another tool) is
// made again, its answers keeping their drills.
bool HistoryStore::migrate() {
    std::int64_t from = 0;
    bool whole = false;
    // Read and let go of before the steps: a table is not dropped or
    // renamed while a statement still reads the schema.
    {
        SqliteStatement version(m_db, "PRAGMA user_version");
        if (!version.step())
            return false;
        from = version.integer(0);
        SqliteStatement count(m_db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                    "name IN ('sessions', 'answers', 'instruments', "
                                    "'instrument_strings')");
        if (!count.step())
            return false;
        whole = count.integer(0) == 4;
    }
    if (from == SchemaVersion && whole)
        return true;
    if (!execute("BEGIN IMMEDIATE"))
        return false;
    bool done = execute(SchemaV1) && repairMissingSessions() && fileInstruments();
    if (from < 2)
        done = done && HistorySummary::create(m_db);
    else if (from < 3)
        done = done && HistorySummary::keyByOpenString(m_db);
    done = done && execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
    if (!done) {
        execute("ROLLBACK");
        return false;
    }
    return execute("COMMIT");
}

// The instruments' tables, the standard guitar as their first row and the
// answers' column naming the instrument (answers without it were played on
// that guitar); each step only where it is missing.
bool HistoryStore::fileInstruments() {
    if (!execute(SchemaV3))
        return false;
    const Instrument guitar = Instrument::standardGuitar();
    {
        SqliteStatement first(m_db, "INSERT OR IGNORE INTO instruments(id, preset, tuning) "
                                    "VALUES(?, ?, ?)");
        first.bind(1, StandardGuitarRow)
            .bind(2, std::string_view(guitar.preset))
            .bind(3, std::string_view(guitar.tuningText()));
        first.step();
        if (!first.done())
            return false;
    }
    if (!fileStrings(StandardGuitarRow, guitar.tuningText()))
        return false;
    if (columnsOf(m_db, "answers") == AnswerRow::TableColumns)
        return true;
    return execute(("ALTER TABLE answers ADD COLUMN instrument INTEGER NOT NULL DEFAULT " +
                    std::to_string(StandardGuitarRow))
                       .c_str());
}

bool HistoryStore::fileStrings(std::int64_t instrument, const std::string& tuning) {
    const std::vector<int> open = parseTuning(tuning);
    SqliteStatement insert(m_db, "INSERT OR IGNORE INTO instrument_strings(instrument, string, "
                                 "open_midi) VALUES(?, ?, ?)");
    for (std::size_t s = 0; s < open.size(); ++s) {
        insert.reset();
        insert.bind(1, instrument).bind(2, static_cast<int>(s + 1)).bind(3, open[s]);
        insert.step();
        if (!insert.done())
            return false;
    }
    return true;
}

// The row of an instrument, made with its strings when the file has none
// yet; 0 when it cannot be. Part of the caller's transaction; known rows
// are kept in ids, which the caller keeps once the transaction is in.
std::int64_t HistoryStore::instrumentRow(const std::string& preset, const std::string& tuning,
                                         InstrumentRows& ids) {
    const auto key = std::make_pair(preset, tuning);
    if (const auto known = ids.find(key); known != ids.end())
        return known->second;
    std::int64_t id = 0;
    {
        SqliteStatement find(m_db, "SELECT id FROM instruments WHERE preset = ? AND tuning = ?");
        find.bind(1, std::string_view(preset)).bind(2, std::string_view(tuning));
        if (find.step())
            id = find.integer(0);
        else if (!find.done())
            return 0;
    }
    if (id == 0) {
        SqliteStatement insert(m_db, "INSERT INTO instruments(preset, tuning) VALUES(?, ?)");
        insert.bind(1, std::string_view(preset)).bind(2, std::string_view(tuning));
        insert.step();
        if (!insert.done())
            return 0;
        id = sqlite3_last_insert_rowid(m_db);
        if (!fileStrings(id, tuning))
            return 0;
    }
    ids[key] = id;
    return id;
}

// Answers whose drill row is gone get one made from what they tell: the
// drill type of their skill, the time of the first, and the weak-spot draw
// if any of them came from it. The drill's mode is not known; the first is
// taken.
bool HistoryStore::repairMissingSessions() {
    std::string type = "CASE min(skill)";
    for (int skill = 0; skill < SkillCount; ++skill)
        type += " WHEN " + std::to_string(skill) + " THEN " +
                std::to_string(static_cast<int>(drillTypeOf(static_cast<Skill>(skill))));
    type += " ELSE 1 END";
    return execute(("INSERT INTO sessions(id, started_utc_ms, drill_type, drill_mode, adaptive) "
                    "SELECT session, min(time_utc_ms), " +
                    type +
                    ", 0, max(adaptive) FROM answers WHERE session NOT IN "
                    "(SELECT id FROM sessions) GROUP BY session")
                       .c_str());
}

void HistoryStore::tell(Notice notice, const std::string& file) {
    m_notice = notice;
    m_noticeFile = file;
    trouble(m_trouble, m_troubleFile); // words the notice that shows
}

void HistoryStore::trouble(Notice notice, const std::string& file) {
    m_trouble = notice;
    m_troubleFile = file;
    const std::string& named = noticeFile();
    switch (this->notice()) {
    case Notice::None:
        m_message.clear();
        break;
    case Notice::Off:
        m_message = "History is off.";
        break;
    case Notice::Unwritable:
        m_message = m_state == State::On ? "Answers are not being saved: " + named +
                                               " cannot be written; they are kept until it can be."
                                         : "History is off: " + named + " cannot be written.";
        break;
    case Notice::Newer:
        m_message = "History is off: " + named + " was written by a newer Kelvaro.";
        break;
    case Notice::MovedAside:
        m_message =
            "The history was damaged; it was moved to " + named + " and a new one was started.";
        break;
    case Notice::Rescued:
        m_message =
            "The history was damaged; it was moved to " + named +
            (m_kept == 0   ? " and a new one was started. No answer could be read from it."
             : m_kept == 1 ? " and a new one was started with the one answer that could "
                             "still be read."
                           : " and a new one was started with the " + std::to_string(m_kept) +
                                 " answers that could still be read.");
        break;
    case Notice::Unreadable:
        m_message = "History is off: " + named + " cannot be read.";
        break;
    case Notice::Foreign:
        m_message = "History is off: " + named + " is not a Kelvaro history; it was left alone.";
        break;
    case Notice::ReadOnly:
        m_message = "Answers are not being saved: " + named +
                    " is read-only; they are kept until it can be written.";
        break;
    case Notice::Locked:
        m_message = "Answers are not being saved: another program is using " + named +
                    "; they are kept until it lets go.";
        break;
    case Notice::DiskFull:
        m_message = "Answers are not being saved: the disk of " + named +
                    " is full; they are kept until there is room.";
        break;
    }
}

// Why a write failed, as the notice that says so; a connection that can no
// longer write is opened anew for the next try.
void HistoryStore::troubleFrom(int result) {
    const int primary = result & 0xFF;
    const int error = m_db ? sqlite3_system_errno(m_db) : 0;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        trouble(Notice::Locked, m_path);
    } else if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) {
        trouble(Notice::DiskFull, m_path);
    } else if (primary == SQLITE_READONLY || error == EACCES || error == EPERM || error == EROFS) {
        diagnoseReadOnly();
    } else {
        trouble(Notice::Unwritable, m_path);
        m_reopen = true;
    }
}

// Names what is read-only: the file, its folder (where the log must be
// made) or the shared-memory file another program left behind.
void HistoryStore::diagnoseReadOnly() {
    const std::string folder = fs::path(m_path).parent_path().string();
    const std::string shm = m_path + "-shm";
    std::error_code error;
    std::string file = m_path;
    if (writable(m_path)) {
        if (fs::exists(shm, error) && !writable(shm))
            file = shm;
        else if (!writable(folder))
            file = folder;
    }
    trouble(Notice::ReadOnly, file);
    m_reopen = true;
}

bool HistoryStore::execute(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The damaged file gets a dated name beside it, and its log and shared
// memory the same name with their suffixes, so that it can still be opened
// with every answer in its log; a fresh file takes its place.
bool HistoryStore::moveAside(std::int64_t nowUtcMs) {
    const std::string base = m_path + ".corrupt-" + dateOf(nowUtcMs);
    std::string target = base;
    std::error_code error;
    const auto taken = [&](const std::string& name) {
        return fs::exists(name, error) || fs::exists(name + "-wal", error) ||
               fs::exists(name + "-shm", error);
    };
    for (int n = 2; taken(target); ++n)
        target = base + "-" + std::to_string(n);
    fs::rename(m_path, target, error);
    if (error)
        return false;
    for (const char* suffix : {"-wal", "-shm"})
        if (fs::exists(m_path + suffix, error))
            fs::rename(m_path + suffix, target + suffix, error);
    tell(Notice::MovedAside, fs::path(target).filename().string());
    return true;
}

// A file with damaged pages: what can be read is read first, the file goes
// aside whole (its log not written back into it), and the rows read go into
// the fresh file with their ids, in one transaction.
void HistoryStore::rescue(std::int64_t nowUtcMs, int attempt) {
    RescuedHistory rows = rescueHistory(m_db, m_fileVersion);
    close();
    if (attempt > 0 || !moveAside(nowUtcMs)) {
        m_state = State::Off;
        tell(Notice::Unwritable, m_path);
        return;
    }
    const std::string aside = m_noticeFile;
    openFile(nowUtcMs, attempt + 1);
    if (m_state != State::On)
        return;
    bool done = execute("BEGIN IMMEDIATE") && execute("PRAGMA defer_foreign_keys=ON");
    {
        SqliteStatement session(m_db, "INSERT INTO sessions(id, started_utc_ms, drill_type, "
                                      "drill_mode, adaptive) VALUES(?, ?, ?, ?, ?)");
        for (const auto& s : rows.sessions) {
            if (!done)
                break;
            session.reset();
            session.bind(1, s.id)
                .bind(2, s.startedUtcMs)
                .bind(3, s.drillType)
                .bind(4, s.drillMode)
                .bind(5, s.adaptive ? 1 : 0);
            session.step();
            done = session.done();
        }
        SqliteStatement answer(m_db, std::string("INSERT INTO answers(") + AnswerRow::TableColumns +
                                         ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        InstrumentRows instruments;
        for (const auto& [id, a] : rows.answers) {
            if (!done)
                break;
            const std::int64_t instrument = instrumentRow(a.instrument, a.tuning, instruments);
            done = instrument != 0;
            if (!done)
                break;
            answer.reset();
            answer.bind(1, id);
            AnswerRow::bind(answer, 2, a.session, a, instrument);
            answer.step();
            done = answer.done();
        }
    }
    done = done && repairMissingSessions();
    if (done && execute("COMMIT")) {
        m_kept = static_cast<int>(rows.answers.size());
        tell(Notice::Rescued, aside);
        return;
    }
    // The rows read are still in the file moved aside.
    troubleFrom(sqlite3_extended_errcode(m_db));
    execute("ROLLBACK");
    m_kept = 0;
    tell(Notice::MovedAside, aside);
}

std::int64_t HistoryStore::beginSession(int drillType, int drillMode, bool adaptive,
                                        std::int64_t nowUtcMs) {
    if (m_path.empty())
        return 0;
    const std::int64_t provisional = m_nextProvisional--;
    m_begun[provisional] = {0, false, nowUtcMs, drillType, drillMode, adaptive};
    if (m_state != State::On || m_trouble != Notice::None || !writePending())
        return provisional;
    // Written at once: the drill is known by its row from now on.
    const auto written = m_begun.extract(provisional);
    const std::int64_t id = written.mapped().id;
    m_begun[id] = written.mapped();
    HistorySummary::settle(m_db); // the drills before: a figure they can no longer change
    return id;
}

bool HistoryStore::record(const AnswerRecord& a) {
    // An answer of a drill this store did not begin (before a reset) has
    // no drill to be filed under.
    if (m_path.empty() || !m_begun.count(a.session))
        return false;
    m_pending.push_back(a);
    return m_state == State::On && m_trouble == Notice::None && writePending();
}

bool HistoryStore::needsFlush() const {
    if (m_path.empty())
        return false;
    const bool unwritten = std::any_of(m_begun.begin(), m_begun.end(),
                                       [](const auto& entry) { return entry.second.id == 0; });
    return !m_pending.empty() || unwritten || m_state != State::On || m_trouble != Notice::None;
}

bool HistoryStore::flush(std::int64_t nowUtcMs) {
    if (m_path.empty())
        return true;
    if (m_state != State::On || m_reopen) {
        const Notice found = m_notice;
        const std::string foundFile = m_noticeFile;
        const int kept = m_kept;
        trouble(Notice::None, {});
        tell(Notice::None, {});
        openFile(nowUtcMs, 0);
        // What the first open found (a file moved aside) is still worth
        // saying when the second finds nothing new.
        if (m_notice == Notice::None && (found == Notice::MovedAside || found == Notice::Rescued)) {
            m_kept = kept;
            tell(found, foundFile);
        }
        if (m_state != State::On)
            return false;
    }
    if (!needsFlush())
        return true;
    if (m_trouble == Notice::ReadOnly && m_reopen)
        return false; // opened again, still read-only
    return writePending();
}

// Everything that waits goes in one transaction, so a failure leaves the
// file as it was and every answer still waiting, and a success writes each
// once. Drills of this run are made again in a file that lacks them.
bool HistoryStore::writePending(bool mayReopen) {
    if (!m_insertAnswer || !m_insertAnswer->valid())
        m_insertAnswer = std::make_unique<SqliteStatement>(
            m_db, "INSERT INTO answers(session, time_utc_ms, skill, string, fret, asked, given, "
                  "correct, response_ms, input, adaptive, instrument) "
                  "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::map<std::int64_t, Begun> begun = m_begun;
    std::set<std::int64_t> owners;
    for (const AnswerRecord& a : m_pending)
        owners.insert(a.session);
    bool done = execute("BEGIN IMMEDIATE");
    for (auto& [handle, b] : begun) {
        if (!done)
            break;
        // A drill already written needs its row again only for its answers.
        if (b.confirmed || (b.id && !owners.count(handle)))
            continue;
        SqliteStatement insert(m_db, b.id ? "INSERT OR IGNORE INTO sessions(started_utc_ms, "
                                            "drill_type, drill_mode, adaptive, id) "
                                            "VALUES(?, ?, ?, ?, ?)"
                                          : "INSERT INTO sessions(started_utc_ms, drill_type, "
                                            "drill_mode, adaptive) VALUES(?, ?, ?, ?)");
        insert.bind(1, b.startedUtcMs).bind(2, b.drillType).bind(3, b.drillMode);
        insert.bind(4, b.adaptive ? 1 : 0);
        if (b.id)
            insert.bind(5, b.id);
        insert.step();
        done = insert.done();
        if (done && !b.id)
            b.id = sqlite3_last_insert_rowid(m_db);
        b.confirmed = done;
    }
    SqliteStatement& insert = *m_insertAnswer;
    auto instruments = m_instrumentRows;
    for (const AnswerRecord& a : m_pending) {
        if (!done)
            break;
        const auto owner = begun.find(a.session);
        const std::int64_t instrument = instrumentRow(a.instrument, a.tuning, instruments);
        if (instrument == 0) {
            done = false;
            break;
        }
        insert.reset();
        AnswerRow::bind(insert, 1, owner != begun.end() ? owner->second.id : a.session, a,
                        instrument);
        insert.step();
        done = insert.done();
    }
    const int why = done ? SQLITE_OK : sqlite3_extended_errcode(m_db);
    insert.reset(); // lets go of the file until the next answer
    if (done && execute("COMMIT")) {
        m_begun = std::move(begun);
        m_instrumentRows = std::move(instruments);
        m_pending.clear();
        trouble(Notice::None, {});
        return true;
    }
    const int failure = why != SQLITE_OK ? why : sqlite3_extended_errcode(m_db);
    execute("ROLLBACK");
    if (damaged(failure) && mayReopen) {
        // Found damaged while running: the file is checked and rescued as
        // at start, and what waits goes into the fresh one.
        const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
        openFile(now, 0);
        return m_state == State::On && m_trouble == Notice::None && !m_reopen &&
               writePending(false);
    }
    troubleFrom(failure);
    return false;
}

std::vector<AnswerRecord> HistoryStore::readAnswers(const char* sql, int skill) const {
    std::vector<AnswerRecord> rows;
    if (m_state != State::On)
        return rows;
    SqliteStatement select(m_db, sql);
    if (skill >= 0)
        select.bind(1, skill);
    while (select.step())
        rows.push_back(AnswerRow::fromRow(select));
    return rows;
}

HistoryQueries HistoryStore::queries() const {
    return HistoryQueries(m_state == State::On ? m_db : nullptr);
}

std::vector<AnswerRecord> HistoryStore::answers() const {
    return readAnswers((std::string(AnswerRow::Select) + "ORDER BY a.id").c_str(), -1);
}

std::vector<AnswerRecord> HistoryStore::answers(Skill skill) const {
    return readAnswers((std::string(AnswerRow::Select) + "WHERE skill = ? ORDER BY a.id").c_str(),
                       static_cast<int>(skill));
}

std::vector<SessionSummary> HistoryStore::sessions() const {
    std::vector<SessionSummary> result;
    if (m_state != State::On)
        return result;
    SqliteStatement select(m_db, "SELECT s.id, s.started_utc_ms, s.drill_type, s.drill_mode, "
                                 "s.adaptive, a.correct, a.response_ms FROM sessions s "
                                 "LEFT JOIN answers a ON a.session = s.id "
                                 "ORDER BY s.id DESC, a.id");
    std::vector<int> times;
    const auto finish = [&] {
        if (!result.empty())
            result.back().medianResponseMs = medianOf(times);
        times.clear();
    };
    while (select.step()) {
        const std::int64_t id = select.integer(0);
        if (result.empty() || result.back().id != id) {
            finish();
            result.push_back({id, select.integer(1), static_cast<int>(select.integer(2)),
                              static_cast<int>(select.integer(3)), select.integer(4) != 0, 0, 0,
                              0});
        }
        if (select.isNull(6))
            continue; // a drill without answers
        SessionSummary& s = result.back();
        ++s.questions;
        s.correct += select.integer(5) != 0;
        times.push_back(static_cast<int>(select.integer(6)));
    }
    finish();
    return result;
}

bool HistoryStore::clear() {
    if (m_state != State::On)
        return false;
    if (!(execute("BEGIN") && execute("DELETE FROM answers") && HistorySummary::clear(m_db) &&
          execute("DELETE FROM sessions") && execute("COMMIT")))
        return false;
    // What waited is deleted with the rest; a drill still running gets its
    // row again with its next answer.
    m_pending.clear();
    for (auto& [handle, begun] : m_begun)
        begun.confirmed = false;
    return true;
}

} // namespace kelvaro
