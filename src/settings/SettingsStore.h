#pragma once

#include "model/Settings.h"

#include <QString>

#include <filesystem>

namespace kelvaro {

// The settings file: where it lives, and the one way choices get into it
// and back out. The folder is given by the caller (the program's start-up
// asks the environment; tests pass a scratch folder), so nothing here looks
// at the environment. Only a regular file is read or replaced: a FIFO, a
// device or a folder at the file's place counts as a file that could not
// be read and is never written over.
class SettingsStore {
public:
    static constexpr const char* FolderName = "Kelvaro";
    static constexpr const char* FileName = "settings.ini";

    enum class ReadStatus {
        Read,      // the file's choices, mended where the file was damaged
        Missing,   // no file yet: the factory choices
        Unreadable // something is there but could not be read: the factory choices
    };
    // The two files; each is read, kept and reported on its own.
    enum class File { Settings, Choices };
    struct Loaded {
        Settings settings;
        ReadStatus status;        // of the settings file
        ReadStatus choicesStatus; // of the second file, kelvaro.conf
    };
    // Files a save leaves as they are: each one that was there but could not
    // be read, until the user changes one of its choices.
    struct Kept {
        bool settingsFile = false;
        bool choicesFile = false;
    };
    // Which file a save could not write, and why, in words.
    struct SaveFailure {
        QString file;
        QString why;
    };

    // folder: the program's own settings folder, created here when missing;
    // its path is taken as the bytes it is, whatever their encoding.
    explicit SettingsStore(std::filesystem::path folder);
    explicit SettingsStore(const QString& folder);

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path nativeFilePath() const;
    // The second file, with the choices the settings file has no line for.
    std::filesystem::path nativeChoicesPath() const;
    // The file's path as text, for the user and for tests.
    QString filePath() const;

    // A choice neither file holds keeps its value in defaults.
    Loaded load(const Settings& defaults = Settings{}) const;

    // The path of one of the files as text, for the user.
    QString pathOf(File file) const;

    // Replaces each file as a whole or not at all: a crash or a full disk
    // leaves the previous content. A file that already holds these choices
    // in the program's form is left alone, and so is each file in kept.
    // On failure, failure names the file and says why.
    bool save(const Settings& settings, SaveFailure* failure, Kept kept) const;
    bool save(const Settings& settings, SaveFailure* failure = nullptr) const {
        return save(settings, failure, Kept{});
    }

    // Whether a and b differ in a choice that file holds.
    static bool differIn(File file, const Settings& a, const Settings& b);

    // What the user is told when save() fails.
    QString saveFailureText(const SaveFailure& failure) const;
    // What the user is told once when the file is there but load() could
    // not read it.
    QString readFailureText(File file = File::Settings) const;

private:
    std::filesystem::path m_folder;
};

} // namespace kelvaro
