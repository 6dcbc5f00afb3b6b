#pragma once

#include <gtest/gtest.h>

#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvaro::test {

// Root reads and writes any file whatever its permissions, so a test of
// permissions means nothing as root. This runs the current test once more
// in a child process as the user "nobody", where permissions do bite; the
// child finds itself unprivileged and runs the test's own checks.
struct UnprivilegedRun {
    bool started = false; // false: there is no unprivileged user to run as
    bool passed = false;
    std::string what; // how it went, for the failure or skip message
};

inline UnprivilegedRun rerunAsUnprivilegedUser() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return {false, false, "there is no user \"nobody\" to run as"};
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = "/proc/self/exe";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(126);
        char* arguments[] = {program.data(), filter.data(), nullptr};
        ::execv(program.c_str(), arguments);
        ::_exit(127);
    }
    if (child < 0)
        return {false, false, "fork failed"};
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127))
        return {false, false,
                "could not start the tests as \"nobody\" (exit " +
                    std::to_string(WEXITSTATUS(status)) + ")"};
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {true, passed, passed ? "passed as \"nobody\"" : "failed as \"nobody\""};
}

// The body of a permission test: run as it is when unprivileged, else again
// as "nobody", skipped only when that cannot be done.
#define KELVARO_RUN_UNPRIVILEGED()                                                                 \
    do {                                                                                           \
        if (::geteuid() == 0) {                                                                    \
            const auto run = ::kelvaro::test::rerunAsUnprivilegedUser();                           \
            if (!run.started)                                                                      \
                GTEST_SKIP() << "running as root, and " << run.what;                               \
            EXPECT_TRUE(run.passed) << run.what << " (its output is above)";                       \
            return;                                                                                \
        }                                                                                          \
    } while (false)

} // namespace kelvaro::test
