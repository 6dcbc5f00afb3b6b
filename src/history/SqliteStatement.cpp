/*
 * Wraps the life of one prepared statement: the constructor prepares it, bind() fills its
 * parameters, step() runs it row by row, and the column readers look at the current row. A failed
 * prepare leaves a null statement that every method tolerates, so a caller can go through the
 * whole sequence and find the error code in lastResult() after step().
 */
#include "history/SqliteStatement.h"

#include <sqlite3.h>

namespace kelvaro {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    m_prepareResult =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (m_prepareResult != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    if (m_statement)
        sqlite3_bind_int64(m_statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    if (m_statement)
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::step() {
    // Passes on the code from preparing, so done() stays false for a statement that never ran.
    if (!m_statement) {
        m_lastResult = m_prepareResult;
        return false;
    }
    m_lastResult = sqlite3_step(m_statement);
    // False means either finished or failed; the kept result code tells the two apart.
    return m_lastResult == SQLITE_ROW;
}

void SqliteStatement::reset() {
    if (m_statement) {
        sqlite3_reset(m_statement);
        // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not
        // bound again then reads as NULL instead of its value from the previous run.
        sqlite3_clear_bindings(m_statement);
    }
}

std::int64_t SqliteStatement::integer(int column) const {
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

bool SqliteStatement::isNull(int column) const {
    return !m_statement || sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

std::string SqliteStatement::text(int column) const {
    if (!m_statement)
        return {};
    // The text is fetched before its size because fetching may convert the value, and the size
    // must be that of the converted bytes. Using the size also keeps zero bytes inside the text.
    const auto* bytes = sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

} // namespace kelvaro
