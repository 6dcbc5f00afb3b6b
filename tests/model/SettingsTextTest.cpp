/*
 * Pins the text form of the settings: what the writer puts out, how raw text is cut into lines,
 * and which words count as booleans or integers. Writing gives twenty lines with one value each.
 * Reading goes in two steps, as splitLines first cuts and trims the text, then readBoolean and
 * readInteger judge one line strictly and return no value for anything malformed.
 */
#include "model/SettingsText.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// In order: skin, enabled strings, range, drill mode, drill type, low and high fret, then seven
// options and six string flags. True is written as -1.
const std::vector<std::string> FactoryLines = {
    "classical", "123456", "2",  "3",  "1",  "0",  "4",  "0",  "0",  "0",
    "0",         "0",      "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1",
};

TEST(SettingsText, FactorySettingsAreWrittenLineForLineWithCrLf) {
    const std::string text = SettingsText::format(Settings{});
    std::string expected;
    for (const auto& line : FactoryLines)
        expected += line + "\r\n";
    EXPECT_EQ(text, expected);
}

TEST(SettingsText, EveryValueSurvivesARoundTrip) {
    Settings settings;
    settings.skin = "fender";
    settings.rangeIndex = 8;
    settings.drillMode = 5;
    settings.drillType = 4;
    settings.lowFret = 7;
    settings.highFret = 22;
    settings.options = {true, true, false, true, true, false, false};
    // Only six values are given, so strings 7 and 8 become false; they have no line in the file.
    settings.strings = {true, true, false, false, true, true};
    const auto lines = SettingsText::splitLines(SettingsText::format(settings));
    // The loop below reads up to index 7 + 12 = 19, so a shorter result must stop the test here.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "fender");
    EXPECT_EQ(lines[1], "1256");
    EXPECT_EQ(lines[2], "8");
    EXPECT_EQ(lines[6], "22");
    const std::string booleans[] = {"-1", "-1", "0", "-1", "-1", "0", "0",
                                    "-1", "-1", "0", "0",  "-1", "-1"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(lines[7 + i], booleans[i]) << "line " << 8 + i;
}

TEST(SettingsText, LineEndsAndTheNulByte) {
    // The text is a std::string built with an explicit length where it holds a NUL, since a plain
    // literal would end there. The byte order mark is a separate literal because a hex escape
    // would swallow the "f" or "b" after it as a further digit.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"cr", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\n\rb\nc", {"a", "", "b", "c"}},
        {"lf then cr is two ends", "a\n\rb", {"a", "", "b"}},
        {"no end on the last line", "a\r\nb", {"a", "b"}},
        {"nul ends its own line only", std::string("a\r\nb\0c\r\nd", 10), {"a", "b", "d"}},
        {"nul at the start of a line", std::string("\0x\ny", 4), {"", "y"}},
        {"spaces and tabs around a value are trimmed", " a \r\n\t\r\n\t-1  ", {"a", "", "-1"}},
        {"spaces inside a value stay", "a b\n", {"a b"}},
        {"byte order mark before the first line",
         "\xEF\xBB\xBF"
         "fender\r\n0",
         {"fender", "0"}},
        {"byte order mark elsewhere is text",
         "a\n\xEF\xBB\xBF"
         "b",
         {"a", "\xEF\xBB\xBF"
               "b"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsText::splitLines(c.text), c.lines);
    }
}

// The surplus is cut from the end, so the twentieth line keeps its own text and the rest is not
// joined to it.
TEST(SettingsText, LinesAfterTheTwentiethAreIgnored) {
    std::string text;
    for (int i = 1; i <= 25; ++i)
        text += std::to_string(i) + "\n";
    const auto lines = SettingsText::splitLines(text);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.back(), "20");
}

// Any nonzero number is true, whatever its form: "2.5" and "1e3" as well as -1. The words are
// matched in any case. Nothing is trimmed here, so " -1" has no value; splitLines has already
// removed outer blanks from a file's lines.
TEST(SettingsText, ReadingBooleans) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"-1", true},
        {"0", false},
        {"1", true},
        {"True", true},
        {"false", false},
        {"TRUE", true},
        {"fAlSe", false},
        {"2.5", true},
        {"0.0", false},
        {"-0", false},
        {"+3", true},
        {"1e3", true},
        {".5", true},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {" -1", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"true ", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SettingsText::readBoolean(c.text), c.value);
    }
}

// The whole text must be one integer, so "4.0" and "4x" fail instead of giving 4. A number too
// large for int has no value and is not clamped.
TEST(SettingsText, ReadingIntegers) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},
        {"19", 19},
        {"-1", -1},
        {"+4", 4},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-4", std::nullopt},
        {"4.0", std::nullopt},
        {" 4", std::nullopt},
        {"4x", std::nullopt},
        {"99999999999", std::nullopt},
        {"True", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SettingsText::readInteger(c.text), c.value);
    }
}

} // namespace
