#pragma once

#include <QString>

#include <optional>
#include <string>

namespace kelvaro {

// Where the settings file lives and how its bytes get there and back. The
// folder is given by the caller (the program's start-up asks the platform;
// tests pass a scratch folder), so nothing here looks at the environment.
class SettingsStore {
public:
    static constexpr const char* FolderName = "Kelvaro";
    static constexpr const char* FileName = "settings.ini";

    // folder: the program's own settings folder, created here when missing.
    explicit SettingsStore(QString folder);

    const QString& folder() const { return m_folder; }
    QString filePath() const;
    bool exists() const;

    // The file's bytes; nullopt when it is absent or cannot be read.
    std::optional<std::string> read() const;

    // Replaces the file as a whole or not at all: a crash or a full disk
    // leaves the previous content. On failure error says why.
    bool write(const std::string& bytes, QString* error = nullptr) const;

private:
    QString m_folder;
};

} // namespace kelvaro
