#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvaro {

namespace {
// A settings file is twenty short lines; anything far larger is not one,
// and reading it whole would only waste memory.
constexpr qint64 MaxFileSize = 64 * 1024;
} // namespace

SettingsStore::SettingsStore(QString folder) : m_folder(std::move(folder)) {
    // A failure shows later, when a save cannot write the file.
    QDir().mkpath(m_folder);
}

QString SettingsStore::filePath() const {
    return QDir(m_folder).filePath(QString::fromLatin1(FileName));
}

bool SettingsStore::exists() const {
    return QFileInfo(filePath()).isFile();
}

std::optional<std::string> SettingsStore::read() const {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxFileSize);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

bool SettingsStore::write(const std::string& bytes, QString* error) const {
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

} // namespace kelvaro
