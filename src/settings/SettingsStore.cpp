#include "SettingsStore.h"

#include "SettingsRestore.h"
#include "SettingsText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>

namespace kelvaro {

namespace {
// A settings file is twenty short lines; anything far larger is not one,
// and reading it whole would only waste memory.
constexpr qint64 MaxFileSize = 64 * 1024;

// Only "no such file" is absence. A folder on the way that may not be
// searched hides whether the file is there, which is not the same.
bool isAbsent(const QString& path) {
    std::error_code error;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
    return status.type() == std::filesystem::file_type::not_found;
}
} // namespace

SettingsStore::SettingsStore(QString folder) : m_folder(std::move(folder)) {
    // A failure shows later, when a save cannot write the file.
    QDir().mkpath(m_folder);
}

QString SettingsStore::filePath() const {
    return QDir(m_folder).filePath(QString::fromLatin1(FileName));
}

// A file that is there but cannot be read is kept apart from no file at
// all: it may hold the user's choices, so the caller must not treat it as a
// first run and write over it unasked.
SettingsStore::Loaded SettingsStore::load() const {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {Settings{}, isAbsent(filePath()) ? ReadStatus::Missing : ReadStatus::Unreadable};
    const QByteArray bytes = file.read(MaxFileSize);
    if (file.error() != QFileDevice::NoError)
        return {Settings{}, ReadStatus::Unreadable};
    const auto lines = SettingsText::splitLines(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return {
        SettingsRestore::apply(lines, Settings{}, SettingsRestore::SkinChoice::FromFile).settings,
        ReadStatus::Read};
}

bool SettingsStore::save(const Settings& settings, QString* error) const {
    const std::string bytes = SettingsText::format(settings);
    QSaveFile file(filePath());
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        const auto size = static_cast<qint64>(bytes.size());
        ok = file.write(bytes.data(), size) == size;
        ok = ok && file.commit();
    }
    // An uncommitted save file removes its temporary copy on destruction.
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

QString SettingsStore::saveFailureText() const {
    return QStringLiteral("Your settings could not be saved to %1. "
                          "Your choices stay in effect until Kelvaro is closed.")
        .arg(filePath());
}

} // namespace kelvaro
