#pragma once

#include "Settings.h"

#include <QString>

namespace kelvaro {

// The settings file: where it lives, and the one way choices get into it
// and back out. The folder is given by the caller (the program's start-up
// asks the platform; tests pass a scratch folder), so nothing here looks at
// the environment.
class SettingsStore {
public:
    static constexpr const char* FolderName = "Kelvaro";
    static constexpr const char* FileName = "settings.ini";

    enum class ReadStatus {
        Read,      // the file's choices, mended where the file was damaged
        Missing,   // no file yet: the factory choices
        Unreadable // a file is there but could not be read: the factory choices
    };
    struct Loaded {
        Settings settings;
        ReadStatus status;
    };

    // folder: the program's own settings folder, created here when missing.
    explicit SettingsStore(QString folder);

    const QString& folder() const { return m_folder; }
    QString filePath() const;

    Loaded load() const;

    // Replaces the file as a whole or not at all: a crash or a full disk
    // leaves the previous content. On failure error says why.
    bool save(const Settings& settings, QString* error = nullptr) const;

    // What the user is told when save() fails.
    QString saveFailureText() const;

private:
    QString m_folder;
};

} // namespace kelvaro
