/*
 * Writes answers as CSV or JSON from one shared list of text fields, so both formats carry the
 * same columns. AnswerWriter streams them: start writes the header row or opening bracket, add
 * writes one answer, and finish closes the JSON array. writeCsv and writeJson run that sequence
 * over a whole vector. Columns, fieldsOf and JsonQuoted are matched by position and must be kept
 * in the same order.
 */
#include "history/HistoryExport.h"

#include <cstdio>
#include <ctime>
#include <iterator>
#include <string_view>

namespace kelvaro {

namespace {

// A field without special characters goes out bare. Otherwise it is wrapped and its inner quotes
// doubled: a"b becomes "a""b".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c; // UTF-8 passes through as it is
            }
        }
    }
    return out + '"';
}

// The columns, in order, as each writer names them. Columns added later go
// at the end, so that what reads the earlier ones by place still can.
constexpr const char* Columns[] = {"time",     "session",    "drill_type",  "drill_mode",
                                   "skill",    "string",     "fret",        "asked",
                                   "given",    "correct",    "response_ms", "input",
                                   "adaptive", "instrument", "tuning",      "open_string"};

// The values must stand in the order of Columns. The open string's name is left empty when the
// tuning does not name the string played.
std::vector<std::string> fieldsOf(const AnswerRecord& a) {
    return {isoTime(a.timeUtcMs),
            std::to_string(a.session),
            std::to_string(a.drillType),
            std::to_string(a.drillMode),
            std::string(skillKeyword(a.skill)),
            std::to_string(a.string),
            std::to_string(a.fret),
            a.asked,
            a.given,
            a.correct ? "true" : "false",
            std::to_string(a.responseMs),
            std::string(inputKeyword(a.input)),
            a.adaptive ? "true" : "false",
            a.instrument,
            a.tuning,
            openMidiOf(a) < 0 ? std::string() : midiName(openMidiOf(a))};
}

} // namespace

std::string isoTime(std::int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm parts{};
    // Fills a local struct rather than the static one gmtime shares, so exports on several threads
    // do not disturb each other.
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>(utcMs % 1000));
    return text;
}

namespace {
// Marks the columns written as JSON strings; the false ones go out raw, so their text must already
// be a valid JSON number or boolean.
constexpr bool JsonQuoted[] = {true, false, false, false, true,  false, false, true,
                               true, false, false, true,  false, true,  true,  true};
// Catches a column added to one array but not the other; it checks neither the order nor the
// length of what fieldsOf returns.
static_assert(std::size(JsonQuoted) == std::size(Columns));

// A template so that the header's array of C strings and an answer's vector of strings share one
// path, quoting included.
template <typename Fields> void csvRow(std::ostream& out, const Fields& fields) {
    bool first = true;
    for (const auto& field : fields) {
        if (!first)
            out << ',';
        out << csvField(field);
        first = false;
    }
    out << "\r\n";
}
} // namespace

void AnswerWriter::start() {
    if (m_format == Format::Csv)
        csvRow(m_out, Columns);
    else
        m_out << "[";
}

// Numbers and booleans stay JSON numbers and booleans; the rest are strings.
void AnswerWriter::add(const AnswerRecord& answer) {
    const std::vector<std::string> fields = fieldsOf(answer);
    if (m_format == Format::Csv) {
        csvRow(m_out, fields);
    } else {
        // The separator goes before each object except the first, so no comma trails the last one
        // and the number of answers need not be known ahead.
        m_out << (m_written ? ",\n  {" : "\n  {");
        for (std::size_t c = 0; c < fields.size(); ++c) {
            m_out << (c ? ", " : "") << jsonString(Columns[c]) << ": "
                  << (JsonQuoted[c] ? jsonString(fields[c]) : fields[c]);
        }
        m_out << "}";
    }
    ++m_written;
}

void AnswerWriter::finish() {
    // Without answers the bracket closes on the same line, giving "[]". CSV needs no ending, as
    // each row already has its line end.
    if (m_format == Format::Json)
        m_out << (m_written ? "\n]\n" : "]\n");
}

void writeCsv(std::ostream& out, const std::vector<AnswerRecord>& answers) {
    AnswerWriter writer(out, AnswerWriter::Format::Csv);
    writer.start();
    for (const AnswerRecord& a : answers)
        writer.add(a);
    writer.finish();
}

void writeJson(std::ostream& out, const std::vector<AnswerRecord>& answers) {
    AnswerWriter writer(out, AnswerWriter::Format::Json);
    writer.start();
    for (const AnswerRecord& a : answers)
        writer.add(a);
    writer.finish();
}

} // namespace kelvaro
