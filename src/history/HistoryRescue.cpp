#include "history/HistoryRescue.h"

#include "history/AnswerRow.h"
#include "history/SqliteStatement.h"

#include <sqlite3.h>

#include <functional>
#include <limits>
#include <map>
#include <string>

namespace kelvaro {

namespace {

bool damaged(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Whether the first row at or after id can be reached: false when the way
// there runs through a damaged page.
bool reachable(sqlite3* db, const std::string& table, std::int64_t id) {
    SqliteStatement probe(db, "SELECT id FROM " + table +
                                  " NOT INDEXED WHERE id >= ? ORDER BY id LIMIT 1");
    probe.bind(1, id);
    return probe.step() || probe.done();
}

// The first id after `failed` from which the table can be read again: found
// by doubling the stride until a seek gets through, then halving back to the
// edge of the damage. Row ids are dense, so few rows past the damage are
// lost to the search.
std::int64_t resumeAfter(sqlite3* db, const std::string& table, std::int64_t failed) {
    constexpr std::int64_t Last = std::numeric_limits<std::int64_t>::max() / 2;
    std::int64_t bad = failed;
    std::int64_t stride = 1;
    std::int64_t good = 0;
    for (;;) {
        if (bad >= Last)
            return Last;
        const std::int64_t next = bad + stride;
        if (reachable(db, table, next)) {
            good = next;
            break;
        }
        bad = next;
        stride *= 2;
    }
    while (good - bad > 1) {
        const std::int64_t middle = bad + (good - bad) / 2;
        (reachable(db, table, middle) ? good : bad) = middle;
    }
    return good;
}

// Calls take() on every row of the table that can be read, in id order.
void walk(sqlite3* db, const std::string& table, const std::string& columns,
          const std::function<void(const SqliteStatement&)>& take) {
    const std::string sql =
        "SELECT " + columns + " FROM " + table + " NOT INDEXED WHERE id >= ? ORDER BY id";
    std::int64_t from = 0; // the program's rows have positive ids
    for (;;) {
        SqliteStatement select(db, sql);
        select.bind(1, from);
        std::int64_t last = from - 1; // the last row read, or just before the first
        while (select.step()) {
            last = select.integer(0);
            take(select);
        }
        if (select.done() || !damaged(select.lastResult()))
            return;
        const std::int64_t resume = resumeAfter(db, table, last);
        if (resume <= from || resume >= std::numeric_limits<std::int64_t>::max() / 2)
            return;
        from = resume;
    }
}

} // namespace

RescuedHistory rescueHistory(sqlite3* db, int version) {
    RescuedHistory rescued;
    walk(db, "sessions", "id, started_utc_ms, drill_type, drill_mode, adaptive",
         [&](const SqliteStatement& row) {
             rescued.sessions.push_back({row.integer(0), row.integer(1),
                                         static_cast<int>(row.integer(2)),
                                         static_cast<int>(row.integer(3)), row.integer(4) != 0});
         });
    if (version < 3) {
        walk(db, "answers", AnswerRow::TableColumnsV2, [&](const SqliteStatement& row) {
            rescued.answers.emplace_back(row.integer(0), AnswerRow::fromTableRow(row, 1));
        });
        return rescued;
    }
    // The first instrument of every file is the standard guitar, also when
    // its row is lost.
    const Instrument guitar = Instrument::standardGuitar();
    std::map<std::int64_t, std::pair<std::string, std::string>> instruments{
        {1, {guitar.preset, guitar.tuningText()}}};
    walk(db, "instruments", "id, preset, tuning", [&](const SqliteStatement& row) {
        instruments[row.integer(0)] = {row.text(1), row.text(2)};
    });
    walk(db, "answers", AnswerRow::TableColumns, [&](const SqliteStatement& row) {
        AnswerRecord a = AnswerRow::fromTableRow(row, 1);
        const auto instrument = instruments.find(AnswerRow::instrumentOfTableRow(row, 1));
        a.instrument = instrument != instruments.end() ? instrument->second.first : "";
        a.tuning = instrument != instruments.end() ? instrument->second.second : "";
        rescued.answers.emplace_back(row.integer(0), std::move(a));
    });
    return rescued;
}

} // namespace kelvaro
