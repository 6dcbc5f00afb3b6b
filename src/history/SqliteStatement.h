#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvaro {

// One prepared SQLite statement, finalized when it goes. Binding counts
// parameters from 1 as SQLite does; reading counts columns from 0.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return m_statement != nullptr; }
    int prepareResult() const { return m_prepareResult; }

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, std::string_view text);
    // Runs to the next row: true while there is one. done() tells whether the
    // statement finished cleanly (SQLITE_DONE) rather than failed.
    bool step();
    bool done() const { return m_lastResult == 101; } // SQLITE_DONE
    int lastResult() const { return m_lastResult; }
    void reset();

    std::int64_t integer(int column) const;
    bool isNull(int column) const;
    std::string text(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_prepareResult = 0;
    int m_lastResult = 0;
};

} // namespace kelvaro
