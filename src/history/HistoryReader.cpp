/*
 * Wraps a SQLite connection whose failed open leaves it null, and brackets reads in a transaction.
 */
#include "history/HistoryReader.h"

#include <sqlite3.h>

namespace kelvaro {

HistoryReader::HistoryReader(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still allocate a handle, which must be closed.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, 1000);
}

HistoryReader::~HistoryReader() {
    sqlite3_close_v2(m_db);
}

bool HistoryReader::begin() {
    // BEGIN is deferred: the first read after it fixes the state seen.
    return m_db && sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void HistoryReader::end() {
    if (m_db)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace kelvaro
