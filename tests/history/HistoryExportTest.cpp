/*
 * Writes records to string streams with writeCsv and writeJson and checks the text that comes out.
 * CSV is read back through a small parser of the test's own, so a quoting mistake shows up as a
 * shifted or split field, while JSON is searched for exact fragments. The last test fixes the
 * order of the columns, because readers may go by place.
 */
#include "history/HistoryExport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace kelvaro;

namespace {

// A reader of RFC 4180 text, written apart from the writer: quoted fields
// may hold commas, doubled quotes and line ends; rows end with CR LF.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
    // Starts with one open row for the first field to go into. A field is stored only at a comma
    // or CR LF, so the last row has to end with CR LF too.
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Must come before the test for a closing quote: inside quotes, "" stands for one
            // quote character, and the second one is skipped.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // CR LF ends the field and the row and opens the next one, so after the final line end
            // an empty row is left over, which is dropped below.
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

// The given answer holds quotes, a comma, a line end and a non-ASCII letter, so one record covers
// the cases that need quoting or escaping.
AnswerRecord awkward() {
    AnswerRecord a;
    a.timeUtcMs = 1'797'408'000'123; // 2026-12-16T08:00:00.123Z
    a.session = 7;
    a.skill = Skill::PositionToStaff;
    a.string = 2;
    a.fret = 11;
    a.asked = "a3s";
    a.given = "say \"B,\nflat\", é";
    a.correct = false;
    a.responseMs = 1830;
    a.input = InputMethod::Keyboard;
    return a;
}

TEST(HistoryExport, CsvQuotesWhatNeedsItAndReadsBack) {
    std::ostringstream out;
    writeCsv(out, {awkward(), awkward()});
    const auto rows = readCsv(out.str());
    // The header and two records. A line end inside the given answer that was not quoted would
    // make more rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "time");
    ASSERT_EQ(rows[1].size(), rows[0].size());
    EXPECT_EQ(rows[1][0], "2026-12-16T08:00:00.123Z");
    EXPECT_EQ(rows[1][4], "position-to-staff");
    EXPECT_EQ(rows[1][7], "a3s");
    EXPECT_EQ(rows[1][8], "say \"B,\nflat\", é");
    EXPECT_EQ(rows[1][9], "false");
    EXPECT_EQ(rows[1][11], "keyboard");
    EXPECT_EQ(rows[2], rows[1]);
}

TEST(HistoryExport, JsonEscapesStringsAndKeepsNumbersAndBooleans) {
    std::ostringstream out;
    writeJson(out, {awkward()});
    const std::string json = out.str();
    // In this raw string \n is a backslash and an n, the escape JSON needs in place of a real line
    // end. The é is expected unescaped.
    EXPECT_NE(json.find(R"("given": "say \"B,\nflat\", é")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("response_ms": 1830)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("correct": false)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("time": "2026-12-16T08:00:00.123Z")"), std::string::npos) << json;
    std::ostringstream empty;
    writeJson(empty, {});
    EXPECT_EQ(empty.str(), "[]\n");
}

// What reads an export of an earlier version by place still can: its
// columns keep their names and order, the instrument's come after them.
TEST(HistoryExport, TheInstrumentColumnsFollowTheEarlierOnes) {
    AnswerRecord bass = awkward();
    bass.instrument = "bass5";
    bass.tuning = "B0 E1 A1 D2 G2";
    // Strings count from the highest, while the tuning lists the lowest first: string 5 of this
    // bass is the first entry, B0, and string 2 of the guitar is the last but one, B3.
    bass.string = 5;
    std::ostringstream csv;
    writeCsv(csv, {awkward(), bass});
    const auto rows = readCsv(csv.str());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"time", "session", "drill_type", "drill_mode",
                                                 "skill", "string", "fret", "asked", "given",
                                                 "correct", "response_ms", "input", "adaptive",
                                                 "instrument", "tuning", "open_string"}));
    // Thirteen columns, time to adaptive, come before the instrument's, so index 13 is where those
    // begin.
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 13, rows[1].end()),
              (std::vector<std::string>{"guitar", "E2 A2 D3 G3 B3 E4", "B3"}));
    EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 13, rows[2].end()),
              (std::vector<std::string>{"bass5", "B0 E1 A1 D2 G2", "B0"}));

    std::ostringstream json;
    writeJson(json, {bass});
    // The closing brace is part of the searched text, so open_string must also be the last member
    // of the object.
    EXPECT_NE(json.str().find(R"("adaptive": false, "instrument": "bass5", )"
                              R"("tuning": "B0 E1 A1 D2 G2", "open_string": "B0"})"),
              std::string::npos)
        << json.str();
}

} // namespace
