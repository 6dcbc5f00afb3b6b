// The second settings file: its keys, its tolerance of hand edits and its
// place beside the twenty-line file.
#include "settings/ChoicesFile.h"
#include "SettingsFolder.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// Every second-file choice away from its default.
Settings unusualChoices() {
    Settings s;
    s.practice = {true, false, false, Settings::Spellings::Common,
                  Settings::AnswerPause::UntilInput};
    s.display = {false, Settings::NoteNames::Solfege};
    s.sound = {false, 0, Settings::Voice::Electric, false, true, false};
    s.microphone = {true, "@Line 6, \"Pod\"; in 1 \\ 2 – \u00e9 ", 3, 100, 38};
    s.instrument = {"custom", {64, 59, 55, 50, 45, 40, 34}, 24, 2}; // low string B flat
    s.strings[6] = false;
    return s;
}

std::string readAll(const QString& file) {
    std::ifstream in(pathOf(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChoicesFileTest : public ::testing::Test {
protected:
    QString conf() const { return QDir(m_folder.path()).filePath(QStringLiteral("kelvaro.conf")); }
    void writeConf(const std::string& text) const {
        QDir().mkpath(m_folder.path());
        std::ofstream(pathOf(conf()), std::ios::binary) << text;
    }
    SettingsFolder m_folder;
};

TEST_F(ChoicesFileTest, EveryChoiceSurvivesASaveAndALoad) {
    const SettingsStore store(m_folder.path());
    Settings chosen = unusualChoices();
    chosen.drillType = 3;
    chosen.lowFret = 2; // "1st position" above the capo
    chosen.highFret = 6;
    ASSERT_TRUE(store.save(chosen));
    EXPECT_EQ(store.load().settings, chosen);
    // The twenty-line file keeps its shape whatever the second file holds.
    std::vector<std::string> lines = factoryLines();
    lines[4] = "3";
    lines[5] = "2";
    lines[6] = "6";
    EXPECT_EQ(m_folder.lines(), lines);
}

// What Qt itself writes is read the same way, so a file edited with Qt's
// tools, or written by a later version through QSettings, is understood.
TEST_F(ChoicesFileTest, ReadsWhatQSettingsWrites) {
    const Settings chosen = unusualChoices();
    QDir().mkpath(m_folder.path());
    {
        QSettings qt(conf(), QSettings::IniFormat);
        qt.setValue(QStringLiteral("Practice/FocusOnWeakSpots"), true);
        qt.setValue(QStringLiteral("Practice/ShowAnswer"), false);
        qt.setValue(QStringLiteral("Practice/ShowNames"), false);
        qt.setValue(QStringLiteral("Practice/Spellings"), QStringLiteral("common"));
        qt.setValue(QStringLiteral("Practice/AnswerPause"), QStringLiteral("wait"));
        qt.setValue(QStringLiteral("Display/FretNumbers"), false);
        qt.setValue(QStringLiteral("Display/NoteNames"), QStringLiteral("solfege"));
        qt.setValue(QStringLiteral("Sound/Enabled"), false);
        qt.setValue(QStringLiteral("Sound/Volume"), 0);
        qt.setValue(QStringLiteral("Sound/Instrument"), QStringLiteral("electric"));
        qt.setValue(QStringLiteral("Sound/PlayOnClick"), false);
        qt.setValue(QStringLiteral("Sound/PlayQuestion"), true);
        qt.setValue(QStringLiteral("Sound/PlayCorrection"), false);
        qt.setValue(QStringLiteral("Microphone/AnswerByPlaying"), true);
        qt.setValue(QStringLiteral("Microphone/Device"),
                    QString::fromStdString(chosen.microphone.device));
        qt.setValue(QStringLiteral("Microphone/Channel"), 3);
        qt.setValue(QStringLiteral("Microphone/Threshold"), 100);
        qt.setValue(QStringLiteral("Microphone/Latency"), 38);
        qt.setValue(QStringLiteral("Instrument/Preset"), QStringLiteral("custom"));
        qt.setValue(QStringLiteral("Instrument/Strings"), QStringLiteral("A#1 E2 A2 D3 G3 B3 E4"));
        qt.setValue(QStringLiteral("Instrument/Frets"), 24);
        qt.setValue(QStringLiteral("Instrument/Capo"), 2);
        qt.setValue(QStringLiteral("Instrument/String7"), false);
    }
    Settings read;
    ASSERT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Read);
    EXPECT_EQ(read, chosen);
    // ... and what the program writes, Qt reads back the same.
    ASSERT_TRUE(ChoicesFile::save(pathOf(conf()), chosen).ok);
    QSettings qt(conf(), QSettings::IniFormat);
    EXPECT_EQ(qt.value(QStringLiteral("Microphone/Device")).toString().toStdString(),
              chosen.microphone.device);
    EXPECT_EQ(qt.value(QStringLiteral("Sound/Instrument")).toString(), QStringLiteral("electric"));
    EXPECT_EQ(qt.value(QStringLiteral("Instrument/Strings")).toString(),
              QStringLiteral("A#1 E2 A2 D3 G3 B3 E4"));
}

// A value the program never writes leaves that one choice at its default
// and costs no other.
TEST_F(ChoicesFileTest, NonsenseAndMissingKeysKeepTheirDefaults) {
    struct Case {
        const char* text;
        Settings expected;
    };
    Settings loud;
    loud.sound.volume = 100;
    Settings quiet;
    quiet.sound.volume = 0;
    Settings german;
    german.display.noteNames = Settings::NoteNames::German;
    Settings weak;
    weak.practice.focusOnWeakSpots = true;
    Settings patient;
    patient.practice.answerPause = Settings::AnswerPause::FourSeconds;
    Settings measured;
    measured.microphone.latencyMs = 42;
    Settings farAway;
    farAway.microphone.latencyMs = Settings::Microphone::MaxLatencyMs;
    const Case cases[] = {
        {"", Settings{}},
        {"[Sound]\nVolume=250\n", loud},
        {"[Sound]\nVolume=-3\n", quiet},
        {"[Sound]\nVolume=loud\nEnabled=maybe\nInstrument=banjo\n", Settings{}},
        {"[Display]\nNoteNames= GERMAN \n", german},
        {"[Practice]\nFocusOnWeakSpots=1\nSpellings=\n", weak},
        {"[practice]\nFocusOnWeakSpots=true\n", Settings{}}, // groups are case-sensitive
        {"[Practice]\nAnswerPause=4\n", patient},
        {"[Practice]\nAnswerPause=forever\n", Settings{}},
        {"[Microphone]\nLatency=42\n", measured},
        {"[Microphone]\nLatency=99999\n", farAway},
        {"[Microphone]\nLatency=soon\n", Settings{}},
        {"FocusOnWeakSpots=true\n[Other]\nX=1\n", Settings{}},
        {"\x01\x02[[[=\n\xff\xfe", Settings{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        writeConf(c.text);
        Settings read;
        EXPECT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Read);
        EXPECT_EQ(read, c.expected);
    }
}

// A new user, and a file from before the choice existed, see the fret
// numbers; only a file that turned them off keeps them off.
// The instrument's keys: each value outside its range, each word the
// program does not write and each tuning it cannot play leaves the default
// (the standard guitar) and costs no other key.
TEST_F(ChoicesFileTest, InstrumentKeysTakeOnlyWhatTheProgramWrites) {
    const auto choice = [](InstrumentChoice c, std::array<bool, 2> extraStrings = {true, true}) {
        Settings s;
        s.instrument = std::move(c);
        s.strings[6] = extraStrings[0];
        s.strings[7] = extraStrings[1];
        return s;
    };
    const std::vector<int> dropD{64, 59, 55, 50, 45, 38};
    const struct {
        const char* text;
        Settings expected;
    } cases[] = {
        {"[Instrument]\nPreset=bass5\n", choice({"bass5", {}, 0, 0})},
        {"[Instrument]\nPreset= Ukulele-Low-G \nCapo=12\n", choice({"ukulele-low-g", {}, 0, 12})},
        {"[Instrument]\nPreset=banjo\nFrets=24\n", choice({"guitar", {}, 24, 0})},
        {"[Instrument]\nPreset=guitar\nFrets=11\n", choice({})},
        {"[Instrument]\nPreset=guitar\nFrets=25\n", choice({})},
        {"[Instrument]\nFrets=12\nCapo=13\n", choice({"guitar", {}, 12, 0})},
        {"[Instrument]\nCapo=-1\nFrets=twenty\n", choice({})},
        // Frets equal to the preset's own are the preset's.
        {"[Instrument]\nPreset=guitar7\nFrets=24\n", choice({"guitar7", {}, 0, 0})},
        {"[Instrument]\nPreset=custom\nStrings=D2 A2 D3 G3 B3 E4\n",
         choice({"custom", dropD, 0, 0})},
        {"[Instrument]\nPreset=custom\nStrings=\"C#2  F#2 B2 E3 G#3 C#4\"\nFrets=22\n",
         choice({"custom", {61, 56, 52, 47, 42, 37}, 0, 0})},
        {"[Instrument]\nPreset=custom\nStrings=D2 A2 D3 G3 B3 H4\nCapo=3\n",
         choice({"guitar", {}, 0, 3})},
        {"[Instrument]\nPreset=custom\nStrings=A2 D3 G3\n", choice({})},
        {"[Instrument]\nPreset=custom\nStrings=E1 A1 D2 G2 C3 F3 B3 E4 A4\n", choice({})},
        {"[Instrument]\nPreset=custom\n", choice({})},
        // Strings are read only for a custom tuning.
        {"[Instrument]\nPreset=guitar-drop-d\nStrings=E1 A1 D2 G2\n",
         choice({"guitar-drop-d", {}, 0, 0})},
        {"[Instrument]\nString7=false\nString8=maybe\n", choice({}, {false, true})},
        {"[Instrument]\nString8=0\n", choice({}, {true, false})},
        {"[instrument]\nPreset=bass4\n", choice({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeConf(c.text);
        Settings read;
        ASSERT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Read);
        EXPECT_EQ(read, c.expected);
        // What is read is written back in the program's form and reads the same.
        ASSERT_TRUE(ChoicesFile::save(pathOf(conf()), read).ok);
        Settings again;
        ASSERT_EQ(ChoicesFile::read(pathOf(conf()), again), ChoicesFile::ReadStatus::Read);
        EXPECT_EQ(again, read);
    }
}

// A file from before the Instrument tab: the standard guitar with strings
// 7 and 8 enabled for when an instrument has them.
TEST_F(ChoicesFileTest, AFileWithoutTheInstrumentGroupKeepsTheGuitar) {
    writeConf("[Display]\nNoteNames=german\n[Sound]\nVolume=30\n");
    const Settings read = SettingsStore(m_folder.path()).load().settings;
    EXPECT_EQ(read.instrument, InstrumentChoice{});
    EXPECT_EQ(read.strings, Settings{}.strings);
    EXPECT_EQ(read.display.noteNames, Settings::NoteNames::German);
}

// The stored tuning is the one played, lowest string first, with the
// frets and capo in effect.
TEST_F(ChoicesFileTest, TheInstrumentGroupReadsAsAPlayerWouldWriteIt) {
    const std::string text = ChoicesFile::format(unusualChoices());
    EXPECT_NE(text.find("[Instrument]\nPreset=custom\nStrings=A#1 E2 A2 D3 G3 B3 E4\nFrets=24\n"
                        "Capo=2\nString7=false\nString8=true\n"),
              std::string::npos)
        << text;
    EXPECT_NE(ChoicesFile::format(Settings{})
                  .find("Preset=guitar\nStrings=E2 A2 D3 G3 B3 E4\n"
                        "Frets=22\nCapo=0\n"),
              std::string::npos);
}

TEST_F(ChoicesFileTest, FretNumbersAreOnUnlessTheFileTurnsThemOff) {
    const struct {
        const char* text; // null: no file
        bool shown;
    } cases[] = {
        {nullptr, true},
        {"", true},
        {"[Display]\nFretNumbers=false\n", false},
        {"[Display]\nNoteNames=german\n", true},
        {"[Display]\nFretNumbers=true\n", true},
        {"[Display]\nFretNumbers=maybe\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        QFile::remove(conf());
        if (c.text)
            writeConf(c.text);
        EXPECT_EQ(SettingsStore(m_folder.path()).load().settings.display.fretNumbers, c.shown);
    }
}

TEST_F(ChoicesFileTest, ReadsOnlyARegularFile) {
    Settings read;
    EXPECT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Missing);
    QDir().mkpath(m_folder.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(conf()).constData(), 0600), 0);
    // Opening a FIFO for reading would wait for a writer for ever.
    EXPECT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Unreadable);
    EXPECT_EQ(read, Settings{});
    // The settings file is still saved; the FIFO is neither replaced nor
    // reported as saved.
    const SettingsStore store(m_folder.path());
    SettingsStore::SaveFailure failure;
    EXPECT_FALSE(store.save(unusualChoices(), &failure));
    EXPECT_EQ(failure.file, conf());
    EXPECT_FALSE(failure.why.isEmpty());
    EXPECT_TRUE(m_folder.fileExists());
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(conf()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A settings file that is being kept as it is (it could not be read) does
// not hold back the second file.
TEST_F(ChoicesFileTest, TheSecondFileIsSavedWhileTheFirstIsKept) {
    m_folder.writeBytes("not a settings file");
    const SettingsStore store(m_folder.path());
    ASSERT_TRUE(store.save(unusualChoices(), nullptr, {.settingsFile = true}));
    EXPECT_EQ(readAll(m_folder.file()), "not a settings file");
    Settings read;
    ASSERT_EQ(ChoicesFile::read(pathOf(conf()), read), ChoicesFile::ReadStatus::Read);
    EXPECT_EQ(read.practice, unusualChoices().practice);
    EXPECT_EQ(read.microphone, unusualChoices().microphone);
}

} // namespace
