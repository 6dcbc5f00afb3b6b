#include "model/SettingsRestore.h"

#include "model/FretRange.h"
#include "model/RangePreset.h"
#include "model/SettingsText.h"
#include "model/Skin.h"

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

// The frets the spin edits offer: from the capo (or the nut) to the last
// fret the neck shows.
struct FretLimits {
    int first = 0;
    int last = 0;
};

FretLimits fretLimits(const Settings& record) {
    const Instrument instrument = makeInstrument(record.instrument);
    const int last = lastFretShown(instrument, skinOrClassical(record.skin));
    return {std::min(instrument.firstFret(), last), last};
}

// Lines 6 and 7 go into the fret spin edits: a value is limited to the
// range when one is set, and a new high fret below the low fret sets the
// low fret to the first fret, as the high-fret spin edit does for the user.
void readFrets(LineReader& reader, Settings& record, const FretLimits* limits) {
    const auto limit = [limits](int value) {
        return limits ? std::clamp(value, limits->first, limits->last) : value;
    };
    if (const auto low = reader.readInteger(LowFretLine))
        record.lowFret = limit(*low);
    if (const auto high = reader.readInteger(LowFretLine + 1)) {
        const int newHigh = limit(*high);
        if (newHigh != record.highFret && newHigh < record.lowFret)
            record.lowFret = limits ? limits->first : 0;
        record.highFret = newHigh;
    }
}

} // namespace

SettingsRestore::Result SettingsRestore::apply(const std::vector<std::string>& lines,
                                               const Settings& current, SkinChoice skin) {
    Result result{current, {}};
    Settings& record = result.settings;
    LineReader reader(lines, result);

    if (const std::string* name = reader.text(1)) {
        if (skin == SkinChoice::FromFile && findSkin(*name))
            record.skin = *name;
        else if (skin == SkinChoice::FromFile)
            reader.reject(1);
    }
    // Line 2 repeats lines 15..20; the string set is rebuilt from those.
    reader.text(2);
    reader.readIndex(RangeLine, RangePreset::Count, record.rangeIndex);
    reader.readIndex(RangeLine + 1, DrillModeCount, record.drillMode);
    reader.readIndex(RangeLine + 2, DrillTypeCount, record.drillType);
    // At start-up the spin edits get their range only after loading.
    const FretLimits limits = fretLimits(record);
    readFrets(reader, record, skin == SkinChoice::KeepShown ? &limits : nullptr);
    for (int i = 0; i < Settings::OptionCount; ++i)
        reader.readBoolean(FirstOptionLine + i, record.options[i]);
    for (int i = 0; i < Settings::FileStringCount; ++i)
        reader.readBoolean(FirstStringLine + i, record.strings[i]);

    applyRangePreset(record);
    makeConsistent(record);
    return result;
}

void SettingsRestore::makeConsistent(Settings& record) {
    const Settings factory;
    if (!findSkin(record.skin))
        record.skin = factory.skin;
    const auto keepIndex = [](int& index, int count, int fallback) {
        if (index < 0 || index >= count)
            index = fallback;
    };
    keepIndex(record.rangeIndex, RangePreset::Count, factory.rangeIndex);
    keepIndex(record.drillMode, DrillModeCount, factory.drillMode);
    keepIndex(record.drillType, DrillTypeCount, factory.drillType);
    const FretLimits limits = fretLimits(record);
    record.highFret = std::clamp(record.highFret, limits.first, limits.last);
    record.lowFret = std::clamp(record.lowFret, limits.first, limits.last);
    if (record.lowFret > record.highFret)
        record.lowFret = limits.first; // the high-fret rule
    // The instrument's strings with none enabled leave nothing to ask: the
    // factory's set of them stands instead.
    const auto instrumentStrings =
        record.strings.begin() + makeInstrument(record.instrument).strings();
    if (std::none_of(record.strings.begin(), instrumentStrings, [](bool on) { return on; }))
        std::copy(factory.strings.begin(),
                  factory.strings.begin() + (instrumentStrings - record.strings.begin()),
                  record.strings.begin());
}

bool SettingsRestore::applyRangePreset(Settings& settings) {
    int low = 0;
    int high = 0;
    if (!RangePreset::lookUp(settings.rangeIndex, makeInstrument(settings.instrument),
                             skinOrClassical(settings.skin), low, high))
        return false;
    settings.lowFret = low;
    settings.highFret = high;
    return true;
}

void SettingsRestore::switchSkin(Settings& settings, const Skin& skin) {
    settings.skin = std::string(skin.keyword);
    const FretLimits limits = fretLimits(settings);
    if (settings.highFret > limits.last) {
        settings.highFret = limits.last;
        if (settings.highFret < settings.lowFret)
            settings.lowFret = limits.first;
    }
    settings.lowFret = std::clamp(settings.lowFret, limits.first, limits.last);
    applyRangePreset(settings);
}

} // namespace kelvaro
