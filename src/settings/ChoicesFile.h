#pragma once

#include "model/Settings.h"
#include "settings/RegularFile.h"

#include <filesystem>
#include <string>

namespace kelvaro {

// The second settings file, kelvaro.conf beside settings.ini: the choices
// the twenty-line file has no line for, in QSettings' INI form with one
// group per preferences tab, so a user can read and edit it and Qt tools
// can open it. A missing file, a missing key or a value that makes no sense
// leaves that choice at its default; only a regular file is ever read or
// replaced.
class ChoicesFile {
public:
    static constexpr const char* FileName = "kelvaro.conf";

    enum class ReadStatus { Read, Missing, Unreadable };

    // Sets the second file's choices of into from the file at path; the
    // settings file's choices in into are left alone.
    static ReadStatus read(const std::filesystem::path& path, Settings& into);
    // The file's text for the choices of settings.
    static std::string format(const Settings& settings);
    // Writes the file unless it already holds exactly this text.
    static RegularFile::WriteResult save(const std::filesystem::path& path,
                                         const Settings& settings);
};

} // namespace kelvaro
