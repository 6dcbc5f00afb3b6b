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
    s.microphone = {true, "@Line 6, \"Pod\"; in 1 \\ 2 – \u00e9 ", 3, 100};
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
    ASSERT_TRUE(store.save(chosen));
    EXPECT_EQ(store.load().settings, chosen);
    // The twenty-line file keeps its shape whatever the second file holds.
    std::vector<std::string> lines = factoryLines();
    lines[4] = "3";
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
