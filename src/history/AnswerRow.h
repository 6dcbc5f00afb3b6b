#pragma once

#include "history/AnswerRecord.h"
#include "history/SqliteStatement.h"

#include <cstdint>

namespace kelvaro {

// An answer's row as the history file holds it, read and written in one
// place for the store, its rescue and the queries of other threads.
namespace AnswerRow {

// The start of a query of answers joined to their drills and instruments,
// in the column order fromRow() reads; a WHERE or ORDER BY follows it.
inline constexpr const char* Select =
    "SELECT time_utc_ms, session, s.drill_type, s.drill_mode, skill, string, fret, asked, given, "
    "correct, response_ms, input, a.adaptive, i.preset, i.tuning FROM answers a "
    "JOIN sessions s ON s.id = a.session LEFT JOIN instruments i ON i.id = a.instrument ";

AnswerRecord fromRow(const SqliteStatement& row);

// The answers table's columns in its order, as a check of a file's tables
// lists them: the row id, then what fromTableRow() reads, then the row of
// the instrument played (from version 3 on).
inline constexpr const char* TableColumnsV2 =
    "id, session, time_utc_ms, skill, string, fret, asked, given, correct, response_ms, input, "
    "adaptive";
inline constexpr const char* TableColumns =
    "id, session, time_utc_ms, skill, string, fret, asked, given, correct, response_ms, input, "
    "adaptive, instrument";

// An answer read from the answers table's own columns, session to adaptive
// in the table's order, from column first on (as bind() writes them); its
// drill's type and mode and its instrument are not in them.
AnswerRecord fromTableRow(const SqliteStatement& row, int first);
// The instruments row of an answer read as fromTableRow() reads it.
std::int64_t instrumentOfTableRow(const SqliteStatement& row, int first);

// Binds an answer's columns from session to instrument, in the table's
// order, from parameter first on; its drill is the row session and its
// instrument the row instrument.
void bind(SqliteStatement& insert, int first, std::int64_t session, const AnswerRecord& a,
          std::int64_t instrument);

} // namespace AnswerRow

} // namespace kelvaro
