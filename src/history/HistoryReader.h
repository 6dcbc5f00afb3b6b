#pragma once

#include "history/HistoryQueries.h"

#include <string>

struct sqlite3;

namespace kelvaro {

// A read-only connection of its own to a history file, for reading on
// another thread while the store goes on recording: the write-ahead log
// lets it read a consistent state without holding up the writer. Made,
// used and dropped on one thread.
class HistoryReader {
public:
    explicit HistoryReader(const std::string& path);
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Reads done inside one call see one state of the file.
    HistoryQueries queries() const { return HistoryQueries(m_db); }
    // Holds one state of the file for the reads that follow, until end().
    bool begin();
    void end();

private:
    sqlite3* m_db = nullptr;
};

} // namespace kelvaro
