// Where the settings folder is for every environment a session may give.
#include "app/SettingsLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

using namespace kelvaro;

namespace {

// Passes folder() one callable for the environment and one for the account's home, so each row is
// checked without touching the process's own variables. An absolute config home wins, then an
// absolute HOME, then the account's home; with none of them the result is the relative "Kelvaro".
TEST(SettingsLocation, FollowsTheConfigHomeOnlyWhenItIsAbsolute) {
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* name;
        Env environment;
        std::optional<std::string> account; // the password database's home
        std::string folder;
    } cases[] = {
        {"config home set", {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/h"}}, "/p", "/cfg/Kelvaro"},
        {"config home unset", {{"HOME", "/h"}}, "/p", "/h/.config/Kelvaro"},
        {"config home empty",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}},
         "/p",
         "/h/.config/Kelvaro"},
        {"config home relative",
         {{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/h"}},
         "/p",
         "/h/.config/Kelvaro"},
        {"config home not UTF-8",
         {{"XDG_CONFIG_HOME", "/c\xff\xfeg"}},
         "/p",
         "/c\xff\xfeg/Kelvaro"},
        {"no home variable", {}, "/p", "/p/.config/Kelvaro"},
        {"home empty", {{"HOME", ""}}, "/p", "/p/.config/Kelvaro"},
        {"home relative", {{"HOME", "h"}}, "/p", "/p/.config/Kelvaro"},
        {"no home at all", {}, std::nullopt, "Kelvaro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = SettingsLocation::folder(
            [&c](const char* name) {
                // A name missing from the map gives null, as getenv does, while one set to ""
                // gives a pointer to an empty string, so the unset and empty rows stay different
                // inputs.
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            },
            [&c] { return c.account; });
        // Compared as native bytes, so the row with \xff\xfe must come through unconverted.
        EXPECT_EQ(folder.native(), c.folder);
    }
}

// The process's own environment without HOME: the folder is below the
// account's home, never "/.config".
TEST(SettingsLocation, WithoutHomeTheAccountsHomeIsUsed) {
    const passwd* account = ::getpwuid(::getuid());
    if (!account || !account->pw_dir || account->pw_dir[0] != '/')
        GTEST_SKIP() << "this account has no home in the password database";
    const std::string expected = std::string(account->pw_dir) + "/.config/Kelvaro";
    // Only the names are used from this table; the values found go into restore.
    const struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"HOME", {}}, {"XDG_CONFIG_HOME", {}}};
    std::vector<Saved> restore;
    for (const auto& s : saved) {
        // Copied into a string before unsetenv, since getenv's pointer need not outlive a change
        // to the environment.
        const char* value = std::getenv(s.name);
        restore.push_back({s.name, value ? std::optional<std::string>(value) : std::nullopt});
        ::unsetenv(s.name);
    }
    // XDG_CONFIG_HOME is cleared by now too, as an absolute one would win over the account's home.
    const std::string folder = SettingsLocation::folder().native();
    // Put back before the check; a variable that was unset stays unset.
    for (const auto& s : restore)
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
    EXPECT_EQ(folder, expected);
}

} // namespace
