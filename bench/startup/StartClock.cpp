/*
 * Fixes the starting point of the measurement and tells the time passed since. take must run
 * before the application reads its arguments; it chooses the launcher's timestamp or the kernel's
 * start time, and fromLauncher records which, because elapsedMs has to read the matching clock.
 */
#include "StartClock.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double clockSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Field 22 of /proc/self/stat, in clock ticks after boot. The command name
// (field 2) may hold spaces, so count from its closing parenthesis.
double processStartBootSeconds() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // Skips the parenthesis and the space after it, so the next field read is number 3.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Reads past fields 3 to 21, leaving the start time next.
    for (int i = 3; i < 22; ++i)
        rest >> field;
    unsigned long long ticks = 0;
    rest >> ticks;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

double StartClock::elapsedMs() const {
    const double now = clockSeconds(fromLauncher ? CLOCK_REALTIME : CLOCK_BOOTTIME);
    return (now - since) * 1000.0;
}

StartClock StartClock::take(int& argc, char** argv) {
    constexpr const char* Prefix = "--since=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], Prefix, std::strlen(Prefix)) != 0)
            continue;
        const double since = std::strtod(argv[i] + std::strlen(Prefix), nullptr);
        // Moves the closing null pointer of argv down as well, as j + 1 reaches argc.
        for (int j = i; j < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return {true, since};
    }
    return {false, processStartBootSeconds()};
}

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
