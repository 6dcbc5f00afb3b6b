/*
 * Tries XDG_CONFIG_HOME, then HOME, then the password database, and accepts a value only if it is
 * an absolute path. The environment and the account lookup come in as functions; the overload
 * without arguments passes the real ones.
 */
#include "app/SettingsLocation.h"

#include "settings/SettingsStore.h"

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace kelvaro {

namespace {
std::optional<std::filesystem::path> absolute(const char* value) {
    if (!value || value[0] != '/')
        return std::nullopt;
    return std::filesystem::path(value);
}
} // namespace

std::filesystem::path SettingsLocation::folder(const Environment& environment,
                                               const AccountHome& accountHome) {
    std::optional<std::filesystem::path> base = absolute(environment("XDG_CONFIG_HOME"));
    if (!base) {
        std::optional<std::filesystem::path> home = absolute(environment("HOME"));
        if (!home) {
            const std::optional<std::string> account = accountHome();
            // account has to outlive this call, because absolute() gets a bare pointer into its
            // string.
            home = absolute(account ? account->c_str() : nullptr);
        }
        // Without any home the folder lies below the working folder, as
        // it always has.
        if (home)
            base = *home / ".config";
    }
    const std::filesystem::path name = SettingsStore::FolderName;
    return base ? *base / name : name;
}

std::filesystem::path SettingsLocation::folder() {
    return folder([](const char* name) { return std::getenv(name); }, &accountHome);
}

std::optional<std::string> SettingsLocation::accountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 bytes then serve.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry yields 0 with found null, so both are tested. pw_dir points into
    // buffer, hence the copy.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return std::nullopt;
    return std::string(found->pw_dir);
}

} // namespace kelvaro
