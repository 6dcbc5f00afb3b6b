#pragma once

#include "history/AnswerRecord.h"

#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

// The history as files a user can take away: CSV as RFC 4180 has it (a
// header row, CR LF line ends, fields with a comma, a quote or a line end
// quoted and their quotes doubled) and JSON (an array of objects), both
// UTF-8, times in ISO 8601 UTC with milliseconds.
void writeCsv(std::ostream& out, const std::vector<AnswerRecord>& answers);
void writeJson(std::ostream& out, const std::vector<AnswerRecord>& answers);

// The same files written one answer at a time, for a history too long to
// hold in memory: start(), add() for each answer, finish().
class AnswerWriter {
public:
    enum class Format { Csv, Json };
    AnswerWriter(std::ostream& out, Format format) : m_out(out), m_format(format) {}
    void start();
    void add(const AnswerRecord& answer);
    void finish();

private:
    std::ostream& m_out;
    Format m_format;
    std::size_t m_written = 0;
};

// "2026-12-16T07:55:12.345Z".
std::string isoTime(std::int64_t utcMs);

} // namespace kelvaro
