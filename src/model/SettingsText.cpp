/*
 * Converts settings between the lines of a text file and typed values, tolerant when reading and
 * uniform when writing. On the way in, splitLines() cuts the text into trimmed values, and
 * readInteger() and readBoolean() each judge one such value, giving nullopt for text they can't
 * read. Neither of them trims, so a value passed with spaces around it is refused. On the way out,
 * format() writes the values in a fixed order, one of them built by Settings::stringSet().
 */
#include "model/SettingsText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kelvaro {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits from pos; returns whether any was non-zero.
bool skipDigits(std::string_view text, std::size_t& pos, bool& sawDigit) {
    bool nonZero = false;
    while (pos < text.size() && isDigit(text[pos])) {
        nonZero = nonZero || text[pos] != '0';
        sawDigit = true;
        ++pos;
    }
    return nonZero;
}

// A decimal number such as "-1", "0", "2.5" or "1e3": nullopt when the text
// is not one, otherwise whether it is not zero.
std::optional<bool> readNumberIsNonZero(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    bool sawDigit = false;
    bool nonZero = skipDigits(text, pos, sawDigit);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        // skipDigits() must stand before the ||: behind it, a non-zero whole part would skip the
        // call, and "2.5" would stop at the 5 and be refused.
        nonZero = skipDigits(text, pos, sawDigit) || nonZero;
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" don't.
    if (!sawDigit)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        bool sawExponent = false;
        // The exponent is checked only for its form, as it can't make zero non-zero: "0e5" stays
        // false, and "1e-999" is true although a double would underflow.
        skipDigits(text, pos, sawExponent);
        if (!sawExponent)
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return nonZero;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because std::tolower is undefined for negative char values
               // other than EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A line's value: what comes before a NUL byte (an editor's or a disk's
// damage to that line alone), without the spaces and tabs around it.
std::string_view valueOf(std::string_view line) {
    line = line.substr(0, line.find('\0'));
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

void appendLine(std::string& out, std::string_view value) {
    out.append(value);
    out.append("\r\n");
}

std::string_view booleanText(bool value) {
    return value ? "-1" : "0";
}

} // namespace

std::vector<std::string> SettingsText::splitLines(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < Settings::LineCount) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(valueOf(text.substr(start, end - start)));
        start = end + 1;
        // CR LF counts as one line end; taken as two, it would put an empty value after every line
        // and shift the later settings.
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::optional<int> SettingsText::readInteger(std::string_view text) {
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '+') {
        pos = 1; // from_chars takes a minus sign but no plus sign
        // Without this check from_chars would take the minus after the plus and read "+-5" as -5.
        if (text.size() > 1 && text[1] == '-')
            return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Refuses a value too large for int, trailing characters as in "12a", and text with no digits.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

std::optional<bool> SettingsText::readBoolean(std::string_view text) {
    // Tests whether a number was read, not its value: "0" enters here and returns false.
    if (const auto number = readNumberIsNonZero(text))
        return number;
    if (equalsIgnoringCase(text, "true"))
        return true;
    if (equalsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

std::string SettingsText::format(const Settings& settings) {
    std::string out;
    appendLine(out, settings.skin);
    appendLine(out, settings.stringSet());
    for (const int number : {settings.rangeIndex, settings.drillMode, settings.drillType,
                             settings.lowFret, settings.highFret})
        appendLine(out, std::to_string(number));
    for (const bool option : settings.options)
        appendLine(out, booleanText(option));
    for (int i = 0; i < Settings::FileStringCount; ++i)
        appendLine(out, booleanText(settings.strings[static_cast<std::size_t>(i)]));
    return out;
}

std::string Settings::stringSet() const {
    std::string set;
    // With strings 1 and 3 on, the result is "13"; with none on, it is empty.
    for (int i = 0; i < FileStringCount; ++i)
        if (strings[static_cast<std::size_t>(i)])
            set += static_cast<char>('1' + i);
    return set;
}

} // namespace kelvaro
