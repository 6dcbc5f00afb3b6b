"""Starts the program on a private X server (Xvfb + openbox, as a user would
see it), lets it sit idle, and prints what it costs while nobody touches it:

    peak-rss-kib      VmHWM of /proc/PID/status at the end (start-up included)
    idle-cpu-ms       utime + stime of /proc/PID/stat over the idle period
    idle-wakeups      voluntary context switches of all its threads over the
                      idle period (/proc/PID/task/*/status): each is a thread
                      going to sleep, so each is followed by one wake-up
    idle-seconds      the length of the idle period

    python3 idle_probe.py PROGRAM [SECONDS]
"""

import glob
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from kelvaro_x11 import Session  # noqa: E402

SETTLE_SECONDS = 2  # lets start-up work (fonts, first frames) finish first


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime (fields 14, 15)
    return ticks * 1000.0 / os.sysconf("SC_CLK_TCK")


def status_value(path, key):
    with open(path) as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def wakeups(pid):
    return sum(status_value(task + "/status", "voluntary_ctxt_switches")
               for task in glob.glob(f"/proc/{pid}/task/*"))


def main(argv):
    program = argv[1]
    seconds = float(argv[2]) if len(argv) > 2 else 10.0
    with Session(program) as s:
        pid = s.app.pid
        time.sleep(SETTLE_SECONDS)
        cpu0, wake0, t0 = cpu_ms(pid), wakeups(pid), time.monotonic()
        time.sleep(seconds)
        cpu1, wake1, t1 = cpu_ms(pid), wakeups(pid), time.monotonic()
        peak = status_value(f"/proc/{pid}/status", "VmHWM")
    print(f"peak-rss-kib {peak}")
    print(f"idle-cpu-ms {cpu1 - cpu0:.0f}")
    print(f"idle-wakeups {wake1 - wake0}")
    print(f"idle-seconds {t1 - t0:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
