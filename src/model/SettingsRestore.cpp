#include "SettingsRestore.h"

#include "RangePreset.h"
#include "SettingsText.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr int RangeLine = 3;
constexpr int LowFretLine = 6;
constexpr int FirstOptionLine = 8;
constexpr int FirstStringLine = 15;

// Reads the lines one by one into the record, remembering the ones that
// could not be taken.
class LineReader {
public:
    LineReader(const std::vector<std::string>& lines, SettingsRestore::Result& result)
        : m_lines(lines), m_result(result) {}

    // The text of a 1-based line, or null when the file is shorter.
    const std::string* text(int line) {
        if (line > static_cast<int>(m_lines.size())) {
            reject(line);
            return nullptr;
        }
        return &m_lines[line - 1];
    }

    void readIndex(int line, int count, int& target) {
        const std::string* value = text(line);
        if (!value)
            return;
        const auto index = SettingsText::readInteger(*value);
        if (index && *index >= 0 && *index < count)
            target = *index;
        else
            reject(line);
    }

    std::optional<int> readInteger(int line) {
        const std::string* value = text(line);
        if (!value)
            return std::nullopt;
        const auto number = SettingsText::readInteger(*value);
        if (!number)
            reject(line);
        return number;
    }

    void readBoolean(int line, bool& target) {
        const std::string* value = text(line);
        if (!value)
            return;
        if (const auto flag = SettingsText::readBoolean(*value))
            target = *flag;
        else
            reject(line);
    }

    void reject(int line) { m_result.rejectedLines.push_back(line); }

private:
    const std::vector<std::string>& m_lines;
    SettingsRestore::Result& m_result;
};

// Lines 6 and 7 go into the fret spin edits: a value is limited to the
// range when one is set, and a new high fret below the low fret sets the
// low fret to 0, as the high-fret spin edit does for the user.
void readFrets(LineReader& reader, SettingsRecord& record, int lastFret) {
    const auto limit = [lastFret](int value) {
        return lastFret > 0 ? std::clamp(value, 0, lastFret) : value;
    };
    if (const auto low = reader.readInteger(LowFretLine))
        record.LowFret = limit(*low);
    if (const auto high = reader.readInteger(LowFretLine + 1)) {
        const int newHigh = limit(*high);
        if (newHigh != record.HighFret && newHigh < record.LowFret)
            record.LowFret = 0;
        record.HighFret = newHigh;
    }
}

} // namespace

SettingsRestore::Result SettingsRestore::apply(const std::vector<std::string>& lines,
                                               const SettingsRecord& current, Skin skin) {
    Result result{current, {}};
    SettingsRecord& record = result.record;
    LineReader reader(lines, result);

    if (const std::string* name = reader.text(1)) {
        if (skin == Skin::FromFile && IsKnownSkin(*name))
            record.SkinName = *name;
        else if (skin == Skin::FromFile)
            reader.reject(1);
    }
    // Line 2 repeats lines 15..20; the string set is rebuilt from those.
    reader.text(2);
    reader.readIndex(RangeLine, RangePreset::Count, record.RangeIndex);
    reader.readIndex(RangeLine + 1, 6, record.DrillModeIndex);
    reader.readIndex(RangeLine + 2, 5, record.DrillTypeIndex);
    // At start-up the spin edits get their range only after loading.
    readFrets(reader, record, skin == Skin::KeepShown ? LastFretOf(record.SkinName) : 0);
    for (int i = 0; i < SettingsRecord::OptionCount; ++i)
        reader.readBoolean(FirstOptionLine + i, record.Options[i]);
    for (int i = 0; i < SettingsRecord::StringCount; ++i)
        reader.readBoolean(FirstStringLine + i, record.Strings[i]);

    int low = 0;
    int high = 0;
    if (RangePreset::lookUp(record.RangeIndex, record.SkinName, low, high)) {
        record.LowFret = low;
        record.HighFret = high;
    }
    makeConsistent(record);
    return result;
}

void SettingsRestore::makeConsistent(SettingsRecord& record) {
    const SettingsRecord factory;
    if (!IsKnownSkin(record.SkinName))
        record.SkinName = factory.SkinName;
    const auto keepIndex = [](int& index, int count, int fallback) {
        if (index < 0 || index >= count)
            index = fallback;
    };
    keepIndex(record.RangeIndex, RangePreset::Count, factory.RangeIndex);
    keepIndex(record.DrillModeIndex, 6, factory.DrillModeIndex);
    keepIndex(record.DrillTypeIndex, 5, factory.DrillTypeIndex);
    const int lastFret = LastFretOf(record.SkinName);
    record.HighFret = std::clamp(record.HighFret, 0, lastFret);
    record.LowFret = std::clamp(record.LowFret, 0, lastFret);
    if (record.LowFret > record.HighFret)
        record.LowFret = 0; // the high-fret rule
    if (std::none_of(record.Strings.begin(), record.Strings.end(), [](bool on) { return on; }))
        record.Strings = factory.Strings;
    record.StringSet = stringSetOf(record);
}

std::string SettingsRestore::stringSetOf(const SettingsRecord& record) {
    std::string set;
    for (int i = 0; i < SettingsRecord::StringCount; ++i)
        if (record.Strings[i])
            set += static_cast<char>('1' + i);
    return set;
}

} // namespace kelvaro
