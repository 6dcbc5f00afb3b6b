#pragma once

// When a measured program started. The launcher passes a timestamp on the
// realtime clock taken just before it execs the program
// (--since=SECONDS.FRACTION, e.g. bash's $EPOCHREALTIME); without one, the
// process start time of /proc/self/stat, which the kernel keeps only to one
// clock tick (usually 10 ms).
struct StartClock {
    bool fromLauncher = false;
    double since = 0; // on CLOCK_REALTIME from the launcher, else on CLOCK_BOOTTIME

    double elapsedMs() const;
    // Takes --since=... out of argv, so the application never sees it; false
    // in fromLauncher when there was none.
    static StartClock take(int& argc, char** argv);
};

// CPU time (user + system) the process has used, in milliseconds.
double processCpuMs();
