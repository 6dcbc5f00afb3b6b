// Time from the start of the process to the first painting of the main
// window, through the program's own start-up code. Prints two figures in
// milliseconds and exits as soon as the first frame is done:
//   first-paint-ms  the first paint event reaches the main window
//   frame-done-ms   that frame has been painted and handed to the platform
//   frame-cpu-ms    CPU time (user + system) the process had used by then:
//                   on a busy machine the wall-clock figures include waiting
//                   for a core, this one does not
//
// The start is a timestamp on the realtime clock passed by the launcher just
// before it execs this program (--since=SECONDS.FRACTION, e.g. bash's
// $EPOCHREALTIME); without one, the process start time of /proc/self/stat,
// which the kernel keeps only to one clock tick (usually 10 ms).
#include "MainWindow.h"
#include "Startup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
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
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i)
        rest >> field;
    unsigned long long ticks = 0;
    rest >> ticks;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct StartClock {
    bool fromLauncher = false;
    double since = 0; // on CLOCK_REALTIME from the launcher, else on CLOCK_BOOTTIME
    double elapsedMs() const {
        const double now = clockSeconds(fromLauncher ? CLOCK_REALTIME : CLOCK_BOOTTIME);
        return (now - since) * 1000.0;
    }
};

// Takes --since=... out of argv, so the application never sees it.
StartClock takeStartClock(int& argc, char** argv) {
    constexpr const char* Prefix = "--since=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], Prefix, std::strlen(Prefix)) != 0)
            continue;
        const double since = std::strtod(argv[i] + std::strlen(Prefix), nullptr);
        for (int j = i; j < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return {true, since};
    }
    return {false, processStartBootSeconds()};
}

// Watches the main window for its first paint event; the zero timer fires
// once the event loop is back, i.e. after the whole frame has been painted.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* window, const StartClock& start) : QObject(window), m_start(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            const double paintMs = m_start.elapsedMs();
            QTimer::singleShot(0, this, [this, paintMs] { report(paintMs); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void report(double paintMs) {
        std::printf("first-paint-ms %.1f\nframe-done-ms %.1f\nframe-cpu-ms %.1f\nclock %s\n",
                    paintMs, m_start.elapsedMs(), cpuMs(),
                    m_start.fromLauncher ? "launcher" : "proc-starttime");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    StartClock m_start;
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    const StartClock start = takeStartClock(argc, argv);
    return kelvaro::runKelvaro(argc, argv, [&start](kelvaro::MainWindow& window) {
        window.installEventFilter(new FirstPaintWatch(&window, start));
    });
}
