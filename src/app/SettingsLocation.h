#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

// Where the settings folder is: "Kelvaro" below $XDG_CONFIG_HOME, or below
// ~/.config when that is unset, empty or relative (a relative one is to be
// ignored). The home folder is $HOME, or the user's entry in the password
// database when $HOME is unset or relative, so that a session without
// $HOME never writes to "/.config". Paths are taken as the bytes they are.
class SettingsLocation {
public:
    // An environment variable's value, null when it is unset.
    using Environment = std::function<const char*(const char*)>;
    // The home folder of the account running the program, if it has one.
    using AccountHome = std::function<std::optional<std::string>()>;

    static std::filesystem::path folder(const Environment& environment,
                                        const AccountHome& accountHome);
    // The folder for this process: its environment and its user.
    static std::filesystem::path folder();

    static std::optional<std::string> accountHome();
};

} // namespace kelvaro
