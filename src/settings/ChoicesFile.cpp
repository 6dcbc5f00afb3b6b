#include "settings/ChoicesFile.h"

#include <QFile>
#include <QSettings>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace kelvaro {

namespace {

// Large enough for any file of ours with a long device name; a larger one
// is not ours and is not read.
constexpr std::size_t MaxFileSize = std::size_t{64} * 1024;

template <typename Enum, std::size_t N>
using Keywords = std::array<std::pair<Enum, std::string_view>, N>;

constexpr Keywords<Settings::Spellings, 2> SpellingsWords{{
    {Settings::Spellings::All, "all"},
    {Settings::Spellings::Common, "common"},
}};
constexpr Keywords<Settings::AnswerPause, 3> AnswerPauseWords{{
    {Settings::AnswerPause::TwoSeconds, "2"},
    {Settings::AnswerPause::FourSeconds, "4"},
    {Settings::AnswerPause::UntilInput, "wait"},
}};
constexpr Keywords<Settings::NoteNames, 3> NoteNameWords{{
    {Settings::NoteNames::English, "english"},
    {Settings::NoteNames::German, "german"},
    {Settings::NoteNames::Solfege, "solfege"},
}};
constexpr Keywords<Settings::Voice, 4> InstrumentWords{{
    {Settings::Voice::FollowSkin, "skin"},
    {Settings::Voice::Nylon, "nylon"},
    {Settings::Voice::Steel, "steel"},
    {Settings::Voice::Electric, "electric"},
}};

template <typename Enum, std::size_t N>
std::string_view keywordOf(const Keywords<Enum, N>& words, Enum value) {
    for (const auto& [v, word] : words)
        if (v == value)
            return word;
    return words.front().second;
}

// Reads one group's keys; each reader leaves its choice alone when the key
// is missing or its value is not one the program writes.
class GroupReader {
public:
    GroupReader(QSettings& file, const char* group) : m_file(file) {
        m_file.beginGroup(QString::fromLatin1(group));
    }
    ~GroupReader() { m_file.endGroup(); }
    GroupReader(const GroupReader&) = delete;
    GroupReader& operator=(const GroupReader&) = delete;

    void flag(const char* key, bool& into) const {
        const QString text = value(key).trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            into = true;
        else if (text == QLatin1String("false") || text == QLatin1String("0"))
            into = false;
    }
    void number(const char* key, int low, int high, int& into) const {
        bool ok = false;
        const int n = value(key).trimmed().toInt(&ok);
        if (ok)
            into = std::clamp(n, low, high);
    }
    // A count that is only meaningful inside its range (frets, a capo):
    // a value outside it is no choice at all, rather than the nearest one.
    std::optional<int> numberWithin(const char* key, int low, int high) const {
        bool ok = false;
        const int n = value(key).trimmed().toInt(&ok);
        if (ok && n >= low && n <= high)
            return n;
        return std::nullopt;
    }
    template <typename Enum, std::size_t N>
    void keyword(const char* key, const Keywords<Enum, N>& words, Enum& into) const {
        const std::string text = value(key).trimmed().toLower().toStdString();
        for (const auto& [v, word] : words)
            if (word == text)
                into = v;
    }
    void text(const char* key, std::string& into) const {
        if (m_file.contains(QString::fromLatin1(key)))
            into = value(key).toStdString();
    }
    std::string word(const char* key) const { return value(key).trimmed().toStdString(); }

private:
    // A value written as a list (a comma outside quotes) reads back as its
    // text, not as nothing.
    QString value(const char* key) const {
        const QVariant v = m_file.value(QString::fromLatin1(key));
        if (v.typeId() == QMetaType::QStringList)
            return v.toStringList().join(QLatin1String(", "));
        return v.toString();
    }

    QSettings& m_file;
};

// A free text as QSettings writes one: always quoted, so commas, semicolons
// and outer spaces survive, with its escapes, and a leading '@' doubled
// (QSettings reads "@..." as a typed value).
std::string quoted(const std::string& text) {
    std::string out = "\"";
    if (!text.empty() && text.front() == '@')
        out += '@';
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
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\x";
                out += Hex[(c >> 4) & 0xf];
                out += Hex[c & 0xf];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string flag(bool on) {
    return on ? "true" : "false";
}

// The [Instrument] group. A preset the program does not know, or a custom
// tuning that is not 4 to 8 notes, leaves the instrument as it was (the
// guitar for a new user); frets or a capo outside their ranges leave
// theirs. Frets equal to the preset's own read as the preset's, so the
// line the program writes and an untouched choice are one value.
void readInstrument(const GroupReader& group, Settings& into) {
    InstrumentChoice choice = into.instrument;
    std::string preset = group.word("Preset");
    std::transform(preset.begin(), preset.end(), preset.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (preset == CustomPreset) {
        std::vector<int> strings = parseTuning(group.word("Strings"));
        if (!strings.empty()) {
            choice.preset = preset;
            choice.customStrings = std::move(strings);
        }
    } else if (findPreset(preset)) {
        choice.preset = preset;
        choice.customStrings.clear();
    }
    if (const auto frets =
            group.numberWithin("Frets", Instrument::MinFrets, Instrument::MaxFrets)) {
        InstrumentChoice own = choice;
        own.frets = 0;
        choice.frets = *frets == makeInstrument(own).frets ? 0 : *frets;
    }
    if (const auto capo = group.numberWithin("Capo", 0, Instrument::MaxCapo))
        choice.capo = *capo;
    into.instrument = std::move(choice);
    for (int stringNo = Settings::FileStringCount + 1; stringNo <= Settings::StringCount;
         ++stringNo) {
        const std::string key = "String" + std::to_string(stringNo);
        group.flag(key.c_str(), into.strings[static_cast<std::size_t>(stringNo - 1)]);
    }
}

} // namespace

ChoicesFile::ReadStatus ChoicesFile::read(const std::filesystem::path& path, Settings& into) {
    // QSettings would open whatever is at the path, a FIFO included, and
    // block on it; only a regular file gets that far.
    const RegularFile::ReadResult file = RegularFile::read(path, MaxFileSize);
    if (file.status == RegularFile::ReadStatus::Missing)
        return ReadStatus::Missing;
    if (file.status != RegularFile::ReadStatus::Read || file.bytes.size() >= MaxFileSize)
        return ReadStatus::Unreadable;

    QSettings conf(QFile::decodeName(QByteArray::fromStdString(path.native())),
                   QSettings::IniFormat);
    if (conf.status() != QSettings::NoError)
        return ReadStatus::Unreadable;
    {
        const GroupReader practice(conf, "Practice");
        practice.flag("FocusOnWeakSpots", into.practice.focusOnWeakSpots);
        practice.flag("ShowAnswer", into.practice.showAnswer);
        practice.keyword("AnswerPause", AnswerPauseWords, into.practice.answerPause);
        practice.flag("ShowNames", into.practice.showNames);
        practice.keyword("Spellings", SpellingsWords, into.practice.spellings);
    }
    {
        const GroupReader display(conf, "Display");
        display.flag("FretNumbers", into.display.fretNumbers);
        display.keyword("NoteNames", NoteNameWords, into.display.noteNames);
    }
    readInstrument(GroupReader(conf, "Instrument"), into);
    {
        const GroupReader sound(conf, "Sound");
        sound.flag("Enabled", into.sound.enabled);
        sound.number("Volume", 0, Settings::Sound::MaxVolume, into.sound.volume);
        sound.keyword("Instrument", InstrumentWords, into.sound.voice);
        sound.flag("PlayOnClick", into.sound.playOnClick);
        sound.flag("PlayQuestion", into.sound.playQuestion);
        sound.flag("PlayCorrection", into.sound.playCorrection);
    }
    {
        const GroupReader microphone(conf, "Microphone");
        microphone.flag("AnswerByPlaying", into.microphone.answerByPlaying);
        microphone.text("Device", into.microphone.device);
        microphone.number("Channel", 0, 63, into.microphone.channel);
        microphone.number("Threshold", 0, Settings::Microphone::MaxThreshold,
                          into.microphone.threshold);
        microphone.number("Latency", 0, Settings::Microphone::MaxLatencyMs,
                          into.microphone.latencyMs);
    }
    return ReadStatus::Read;
}

std::string ChoicesFile::format(const Settings& s) {
    std::string out;
    const auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append("=").append(value).append("\n");
    };
    out += "[Practice]\n";
    line("FocusOnWeakSpots", flag(s.practice.focusOnWeakSpots));
    line("ShowAnswer", flag(s.practice.showAnswer));
    line("AnswerPause", std::string(keywordOf(AnswerPauseWords, s.practice.answerPause)));
    line("ShowNames", flag(s.practice.showNames));
    line("Spellings", std::string(keywordOf(SpellingsWords, s.practice.spellings)));
    out += "\n[Display]\n";
    line("FretNumbers", flag(s.display.fretNumbers));
    line("NoteNames", std::string(keywordOf(NoteNameWords, s.display.noteNames)));
    out += "\n[Instrument]\n";
    const Instrument instrument = makeInstrument(s.instrument);
    line("Preset", instrument.preset);
    line("Strings", instrument.tuningText());
    line("Frets", std::to_string(instrument.frets));
    line("Capo", std::to_string(instrument.capo));
    for (int stringNo = Settings::FileStringCount + 1; stringNo <= Settings::StringCount;
         ++stringNo)
        line("String" + std::to_string(stringNo),
             flag(s.strings[static_cast<std::size_t>(stringNo - 1)]));
    out += "\n[Sound]\n";
    line("Enabled", flag(s.sound.enabled));
    line("Volume", std::to_string(s.sound.volume));
    line("Instrument", std::string(keywordOf(InstrumentWords, s.sound.voice)));
    line("PlayOnClick", flag(s.sound.playOnClick));
    line("PlayQuestion", flag(s.sound.playQuestion));
    line("PlayCorrection", flag(s.sound.playCorrection));
    out += "\n[Microphone]\n";
    line("AnswerByPlaying", flag(s.microphone.answerByPlaying));
    line("Device", quoted(s.microphone.device));
    line("Channel", std::to_string(s.microphone.channel));
    line("Threshold", std::to_string(s.microphone.threshold));
    line("Latency", std::to_string(s.microphone.latencyMs));
    return out;
}

RegularFile::WriteResult ChoicesFile::save(const std::filesystem::path& path,
                                           const Settings& settings) {
    const std::string bytes = format(settings);
    const RegularFile::ReadResult now = RegularFile::read(path, bytes.size() + 1);
    if (now.status == RegularFile::ReadStatus::Read && now.bytes == bytes)
        return {true, {}};
    return RegularFile::replace(path, bytes);
}

} // namespace kelvaro
