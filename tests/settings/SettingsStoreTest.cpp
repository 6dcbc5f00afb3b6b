// The settings file as the store reads and writes it.
#include "settings/SettingsStore.h"
#include "AsUnprivilegedUser.h"
#include "SettingsFolder.h"
#include "SettingsPrinting.h"
#include "model/SettingsText.h"

#include <QFile>

#include <ostream>

#include <unistd.h>

using namespace kelvaro;
using namespace kelvaro::test;

namespace kelvaro {
// Names in failure messages instead of bytes.
void PrintTo(SettingsStore::ReadStatus status, std::ostream* out) {
    // Indexed by the enumerator's number, so the order must follow the declaration of ReadStatus,
    // and a new enumerator needs a name here as well.
    constexpr const char* names[] = {"Read", "Missing", "Unreadable"};
    *out << names[static_cast<int>(status)];
}
} // namespace kelvaro

namespace {

using Status = SettingsStore::ReadStatus;

// The same choices as customLines(), as a struct: the options match entries 7 to 13 and the first
// six strings spell 1256. Strings 7 and 8 must stay true, since a false there could not come back
// from the file.
Settings customSettings() {
    Settings s;
    s.skin = "fender";
    s.rangeIndex = 8;
    s.drillMode = 5;
    s.drillType = 3;
    s.lowFret = 6;
    s.highFret = 21;
    s.options = {true, false, true, false, false, false, false};
    s.strings = {true, true, false, false, true, true, true, true}; // 7 and 8 are not in the file
    return s;
}

// Typed out and not made with SettingsText::format, so a change in the format shows up as a
// mismatch with customSettings().
std::vector<std::string> customLines() {
    return {"fender", "1256", "8", "5", "3",  "6",  "21", "-1", "0",  "-1",
            "0",      "0",    "0", "0", "-1", "-1", "0",  "0",  "-1", "-1"};
}

std::string crlfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// Members are built in the order they are declared and store takes its path from folder, so folder
// has to stay first. They are destroyed in reverse, so the store goes before its scratch folder.
// Each test gets a new pair.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsFolder folder;
    SettingsStore store{folder.path()};
};

TEST_F(SettingsStoreTest, AFirstRunFindsNoFileAndWritesNone) {
    // SettingsFolder has only worked out the path so far, so it is the store's constructor that
    // made the folder. Loading must not make the file, which the last check confirms.
    EXPECT_TRUE(QDir(folder.path()).exists());
    EXPECT_EQ(store.filePath(), folder.file());
    const auto loaded = store.load();
    EXPECT_EQ(loaded.status, Status::Missing);
    EXPECT_EQ(loaded.settings, Settings{});
    EXPECT_FALSE(folder.fileExists());
}

TEST_F(SettingsStoreTest, SavedChoicesAreWrittenLineForLineAndComeBack) {
    const struct {
        const char* name;
        Settings settings;
        std::vector<std::string> lines;
    } cases[] = {
        {"factory", Settings{}, factoryLines()},
        {"custom range on the electric guitar", customSettings(), customLines()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store.save(c.settings));
        EXPECT_EQ(folder.bytes(), crlfText(c.lines)); // CR LF after every line, nothing more
        const auto loaded = store.load();
        EXPECT_EQ(loaded.status, Status::Read);
        EXPECT_EQ(loaded.settings, c.settings);
    }
}

std::string joined(const std::vector<std::string>& lines, const char* end) {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

// What editors leave in a file: other line ends, boolean words, spaces
// around values, a byte order mark, a stray NUL. Every value still loads,
// and the next save writes the program's own form again.
TEST_F(SettingsStoreTest, HandEditedFilesLoadAndAreWrittenBackInTheProgramsForm) {
    auto lines = factoryLines();
    // A skin other than the factory one makes a spoilt first line visible: if the byte order mark
    // stuck to the name, the skin would fall back to classical and the comparison would fail.
    lines[0] = "fender";
    lines[7] = "True";   // Force string
    lines[9] = "TRUE";   // double sharps
    lines[12] = "false"; // shake
    lines[14] = "False"; // string 1
    Settings expected;
    expected.skin = "fender";
    expected.setOption(Settings::ForceString, true);
    expected.setOption(Settings::DoubleSharps, true);
    expected.setOption(Settings::Shake, false);
    expected.strings[0] = false;
    auto longer = lines;
    longer.insert(longer.end(), {"extra", "lines", "are", "ignored"});
    auto spaced = lines;
    for (auto& line : spaced)
        line = " " + line + " \t";
    auto nul = lines;
    // The explicit length keeps the NUL, at which a plain C string would end. The 8 bytes are 0,
    // NUL, a space and damag. The changed entries 7, 9, 12 and 14 come later, so they also show
    // that reading goes on past the NUL.
    nul[5] = std::string("0\0 damage", 8); // the low fret, then the rest of the file
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"crlf", joined(lines, "\r\n")},
        {"lf", joined(lines, "\n")},
        {"cr", joined(lines, "\r")},
        {"more than twenty lines", joined(longer, "\r\n")},
        {"spaces and tabs around the values", joined(spaced, "\r\n")},
        {"a byte order mark", "\xEF\xBB\xBF" + joined(lines, "\r\n")},
        {"a NUL byte inside a line", joined(nul, "\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(c.text);
        const auto loaded = store.load();
        EXPECT_EQ(loaded.status, Status::Read);
        EXPECT_EQ(loaded.settings, expected);
        ASSERT_TRUE(store.save(loaded.settings));
        EXPECT_EQ(folder.bytes(), SettingsText::format(expected));
    }
}

TEST_F(SettingsStoreTest, ADamagedFileIsReadMendedAndReplacedWhole) {
    auto damaged = customLines();
    damaged[4] = "7";  // no such drill type
    damaged[6] = "25"; // beyond the electric guitar's last fret
    for (int i = 14; i < 20; ++i)
        damaged[static_cast<std::size_t>(i)] = "0"; // no string at all
    folder.write(damaged);
    auto loaded = store.load();
    EXPECT_EQ(loaded.status, Status::Read);
    Settings expected = customSettings();
    expected.drillType = Settings{}.drillType;
    // The high fret is cut to the skin's last fret, 25 to 22, whereas the drill type and the
    // strings go back to their factory values. The low fret of 6 and the other valid lines are
    // kept.
    expected.highFret = 22;
    expected.strings = Settings{}.strings;
    EXPECT_EQ(loaded.settings, expected);

    folder.writeBytes(std::string(5000, 'x'));
    loaded = store.load();
    // Read says that the bytes could be fetched, not that they made sense: here no value is
    // usable, and the settings are all factory ones.
    EXPECT_EQ(loaded.status, Status::Read);
    EXPECT_EQ(loaded.settings, Settings{});
    ASSERT_TRUE(store.save(loaded.settings));
    EXPECT_EQ(folder.bytes(), crlfText(factoryLines()));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"kelvaro.conf", "settings.ini"}));
}

// Unreadable is not absent: a caller that took it for a first run would
// write the session's choices over the user's file.
TEST_F(SettingsStoreTest, AFolderInThePlaceOfTheFileIsUnreadable) {
    folder.blockTheFile();
    const auto loaded = store.load();
    EXPECT_EQ(loaded.status, Status::Unreadable);
    // The settings are the same as for a missing file, so a caller can tell the two apart by the
    // status alone.
    EXPECT_EQ(loaded.settings, Settings{});
}

TEST_F(SettingsStoreTest, AFileOrFolderWithoutPermissionIsUnreadable) {
    // Permission bits do not hold root back, so the cases below mean something only for an
    // ordinary user.
    KELVARO_RUN_UNPRIVILEGED();
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const struct {
        const char* name;
        QString path;
        QFile::Permissions mode;
        QFile::Permissions restore;
    } cases[] = {
        {"the file may only be written (mode 200)", folder.file(), QFile::WriteOwner,
         QFile::ReadOwner | QFile::WriteOwner},
        {"the folder may not be searched", folder.path(), QFile::Permissions{}, owner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(customLines());
        ASSERT_TRUE(QFile::setPermissions(c.path, c.mode));
        const auto loaded = store.load();
        // Access is given back before anything is checked, because lines() has to read the file,
        // the next case has to write it, and the scratch folder has to be removable at the end.
        QFile::setPermissions(c.path, c.restore);
        EXPECT_EQ(loaded.status, Status::Unreadable);
        EXPECT_EQ(loaded.settings, Settings{});
        EXPECT_EQ(folder.lines(), customLines());
    }
}

TEST_F(SettingsStoreTest, AFailedSaveSaysWhyAndWhere) {
    folder.blockTheFile();
    SettingsStore::SaveFailure failure;
    EXPECT_FALSE(store.save(Settings{}, &failure));
    EXPECT_EQ(failure.file, folder.file());
    EXPECT_FALSE(failure.why.isEmpty());
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the path is not taken for a place to fill.
    EXPECT_EQ(store.saveFailureText(failure),
              QStringLiteral("Your settings could not be saved to %1 (%2). Your choices stay in "
                             "effect until Kelvaro is closed.")
                  .arg(folder.file(), failure.why));
}

} // namespace
