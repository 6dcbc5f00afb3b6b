#include "settings/SettingsStore.h"

#include <QCoreApplication>

#include "model/SettingsRestore.h"
#include "model/SettingsText.h"
#include "settings/ChoicesFile.h"
#include "settings/RegularFile.h"

#include <QFile>

#include <system_error>

namespace kelvaro {

namespace {
// A settings file is twenty short lines; anything far larger is not one,
// and reading it whole would only waste memory.
constexpr std::size_t MaxFileSize = std::size_t{64} * 1024;
} // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : m_folder(std::move(folder)) {
    // A failure shows later, when a save cannot write the file.
    std::error_code ignored;
    std::filesystem::create_directories(m_folder, ignored);
}

SettingsStore::SettingsStore(const QString& folder)
    : SettingsStore(std::filesystem::path(QFile::encodeName(folder).toStdString())) {}

std::filesystem::path SettingsStore::nativeFilePath() const {
    return m_folder / FileName;
}

std::filesystem::path SettingsStore::nativeChoicesPath() const {
    return m_folder / ChoicesFile::FileName;
}

QString SettingsStore::filePath() const {
    return QFile::decodeName(QByteArray::fromStdString(nativeFilePath().native()));
}

// Anything at the file's place that could not be read is kept apart from no
// file at all: it may hold the user's choices, so the caller must not treat
// it as a first run and write over it unasked.
// The second file is read first, whatever becomes of the first: its
// instrument decides how far the first file's frets may reach.
SettingsStore::Loaded SettingsStore::load(const Settings& defaults) const {
    Loaded loaded{defaults, ReadStatus::Read, ReadStatus::Read};
    switch (ChoicesFile::read(nativeChoicesPath(), loaded.settings)) {
    case ChoicesFile::ReadStatus::Read:
        break;
    case ChoicesFile::ReadStatus::Missing:
        loaded.choicesStatus = ReadStatus::Missing;
        break;
    case ChoicesFile::ReadStatus::Unreadable:
        loaded.choicesStatus = ReadStatus::Unreadable;
        break;
    }
    const RegularFile::ReadResult file = RegularFile::read(nativeFilePath(), MaxFileSize);
    if (file.status == RegularFile::ReadStatus::Read) {
        loaded.settings =
            SettingsRestore::apply(SettingsText::splitLines(file.bytes), loaded.settings,
                                   SettingsRestore::SkinChoice::FromFile)
                .settings;
        return loaded;
    }
    loaded.status = file.status == RegularFile::ReadStatus::Missing ? ReadStatus::Missing
                                                                    : ReadStatus::Unreadable;
    // The factory range on the instrument the second file chose (above its
    // capo, within its frets).
    SettingsRestore::applyRangePreset(loaded.settings);
    SettingsRestore::makeConsistent(loaded.settings);
    return loaded;
}

QString SettingsStore::pathOf(File file) const {
    const std::filesystem::path path =
        file == File::Settings ? nativeFilePath() : nativeChoicesPath();
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

bool SettingsStore::save(const Settings& settings, SaveFailure* failure, Kept kept) const {
    RegularFile::WriteResult written{true, {}};
    File failed = File::Settings;
    if (!kept.settingsFile) {
        const std::string bytes = SettingsText::format(settings);
        const RegularFile::ReadResult now = RegularFile::read(nativeFilePath(), bytes.size() + 1);
        if (now.status != RegularFile::ReadStatus::Read || now.bytes != bytes)
            written = RegularFile::replace(nativeFilePath(), bytes);
    }
    // Both files are tried, so one that cannot be written costs only its
    // own choices.
    if (!kept.choicesFile) {
        const RegularFile::WriteResult choices = ChoicesFile::save(nativeChoicesPath(), settings);
        if (!choices.ok && written.ok) {
            written = choices;
            failed = File::Choices;
        }
    }
    if (!written.ok && failure)
        *failure = {pathOf(failed), QString::fromStdString(written.error)};
    return written.ok;
}

bool SettingsStore::differIn(File file, const Settings& a, const Settings& b) {
    if (file == File::Settings)
        return SettingsText::format(a) != SettingsText::format(b);
    return ChoicesFile::format(a) != ChoicesFile::format(b);
}

QString SettingsStore::saveFailureText(const SaveFailure& failure) const {
    return QCoreApplication::translate("SettingsStore",
                                       "Your settings could not be saved to %1 (%2). "
                                       "Your choices stay in effect until Kelvaro is closed.")
        .arg(failure.file, failure.why);
}

QString SettingsStore::readFailureText(File file) const {
    return QCoreApplication::translate(
               "SettingsStore",
               "Your settings could not be read from %1. Kelvaro starts with the factory "
               "settings and leaves that file as it is unless you change a setting and press Ok "
               "in the preferences.")
        .arg(pathOf(file));
}

} // namespace kelvaro
