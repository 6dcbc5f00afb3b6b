#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace kelvaro {

// The figures the progress window and the weak-spot draw read, kept in the
// history file beside the answers and brought up to date by triggers in
// the same statement that records an answer: per drill (its counts and
// median time, see settle()), per day (the same) and per skill and position
// (its counts, last time and quick right answers since the last miss). A
// position is its string, that string's open pitch and the fret, so that
// what was learnt on one instrument counts on another where it means the
// same thing. Reading them
// costs the same for three years of answers as for three days.
namespace HistorySummary {

// Makes the tables and triggers and fills them from the answers already in
// the file, whose instruments are filed; part of the caller's transaction.
bool create(sqlite3* db);
// Brings the position totals of a version 2 file, all of the standard
// guitar (the file's first instrument), to the key of version 3.
bool keyByOpenString(sqlite3* db);
// Works out the medians that answers since the last time left open (a
// drill's, its day's): a few rows, done when a drill begins.
bool settle(sqlite3* db);
// One drill's and one day's median time, from its answers.
int sessionMedian(sqlite3* db, std::int64_t session);
int dayMedian(sqlite3* db, std::int64_t dayUtcMs, std::int64_t firstId, std::int64_t lastId);
// Empties the tables, as when every answer is deleted.
bool clear(sqlite3* db);
// The columns of one of its tables as a check of a file's tables lists
// them ("session, questions, ...") in a file of a version; nullptr for a
// table that is not its own.
const char* tableColumns(const std::string& table, int version);

} // namespace HistorySummary

} // namespace kelvaro
