#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace kelvaro {

// The figures the progress window and the weak-spot draw read, kept in the
// history file beside the answers and brought up to date by triggers in
// the same statement that records an answer: per drill (its counts and
// median time, see settle()), per day (the same) and per skill and position (its counts,
// last time and quick right answers since the last miss). Reading them
// costs the same for three years of answers as for three days.
namespace HistorySummary {

// Makes the tables and triggers and fills them from the answers already in
// the file; part of the caller's transaction.
bool create(sqlite3* db);
// Works out the medians that answers since the last time left open (a
// drill's, its day's): a few rows, done when a drill begins.
bool settle(sqlite3* db);
// One drill's and one day's median time, from its answers.
int sessionMedian(sqlite3* db, std::int64_t session);
int dayMedian(sqlite3* db, std::int64_t dayUtcMs, std::int64_t firstId, std::int64_t lastId);
// Empties the tables, as when every answer is deleted.
bool clear(sqlite3* db);
// The columns of one of its tables as a check of a file's tables lists
// them ("session, questions, ..."); nullptr for a table that is not its own.
const char* tableColumns(const std::string& table);

} // namespace HistorySummary

} // namespace kelvaro
