/*
 * Maps answers to and from database rows purely by column number, so the column lists in the
 * header and the indexes here must change together. fromRow reads the joined query; fromTableRow,
 * instrumentOfTableRow and bind share the answers table's own order, counted from first.
 */
#include "history/AnswerRow.h"

#include <string_view>

namespace kelvaro {

AnswerRecord AnswerRow::fromRow(const SqliteStatement& row) {
    AnswerRecord a;
    // Time comes before session here, the reverse of the table's order used by fromTableRow.
    a.timeUtcMs = row.integer(0);
    a.session = row.integer(1);
    a.drillType = static_cast<int>(row.integer(2));
    a.drillMode = static_cast<int>(row.integer(3));
    a.skill = static_cast<Skill>(row.integer(4));
    a.string = static_cast<int>(row.integer(5));
    a.fret = static_cast<int>(row.integer(6));
    a.asked = row.text(7);
    a.given = row.text(8);
    a.correct = row.integer(9) != 0;
    a.responseMs = static_cast<int>(row.integer(10));
    a.input = static_cast<InputMethod>(row.integer(11));
    a.adaptive = row.integer(12) != 0;
    // An answer whose instrument row is lost keeps no instrument rather
    // than claim one.
    a.instrument = row.text(13);
    a.tuning = row.text(14);
    return a;
}

// For a row listed by TableColumns, first is 1, past the id. Drill type, mode, instrument and
// tuning keep the record's defaults, so a caller that needs the real ones must fill them in.
AnswerRecord AnswerRow::fromTableRow(const SqliteStatement& row, int first) {
    AnswerRecord a;
    a.session = row.integer(first);
    a.timeUtcMs = row.integer(first + 1);
    a.skill = static_cast<Skill>(row.integer(first + 2));
    a.string = static_cast<int>(row.integer(first + 3));
    a.fret = static_cast<int>(row.integer(first + 4));
    a.asked = row.text(first + 5);
    a.given = row.text(first + 6);
    a.correct = row.integer(first + 7) != 0;
    a.responseMs = static_cast<int>(row.integer(first + 8));
    a.input = static_cast<InputMethod>(row.integer(first + 9));
    a.adaptive = row.integer(first + 10) != 0;
    return a;
}

// The column exists from version 3 on; TableColumnsV2 ends one column earlier, at adaptive.
std::int64_t AnswerRow::instrumentOfTableRow(const SqliteStatement& row, int first) {
    return row.integer(first + 11);
}

void AnswerRow::bind(SqliteStatement& insert, int first, std::int64_t session,
                     const AnswerRecord& a, std::int64_t instrument) {
    insert.bind(first, session)
        .bind(first + 1, a.timeUtcMs)
        .bind(first + 2, static_cast<int>(a.skill))
        .bind(first + 3, a.string)
        .bind(first + 4, a.fret)
        .bind(first + 5, std::string_view(a.asked))
        .bind(first + 6, std::string_view(a.given))
        .bind(first + 7, a.correct ? 1 : 0)
        .bind(first + 8, a.responseMs)
        .bind(first + 9, static_cast<int>(a.input))
        .bind(first + 10, a.adaptive ? 1 : 0)
        .bind(first + 11, instrument);
}

} // namespace kelvaro
