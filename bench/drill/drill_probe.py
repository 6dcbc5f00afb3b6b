"""Runs a whole 20-question drill in the real program on a private X server
(Xvfb + openbox), answered from the screen like a user would, and prints
what it cost the program:

    drill-peak-rss-kib   VmHWM of /proc/PID/status once the summary shows
                         (start-up and the whole drill included)
    drill-seconds        from the click on Start to the summary

The questions are limited to the high E string, frets 5 to 7, so that the
probe can read them; the drill's work per question does not depend on that.

    python3 drill_probe.py PROGRAM
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
import drill_e2e as drills  # noqa: E402
import kelvaro_screen as ks  # noqa: E402
from kelvaro_x11 import Session  # noqa: E402


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def main(argv):
    with Session(argv[1], settings=drills.settings(drills.NAME_NOTE)) as s:
        baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
        t0 = time.monotonic()
        drills.start_drill(s)
        drills.run_questions(s, 20, lambda: drills.question_on_fretboard(s, baseline),
                             lambda fret: ks.click_circle(s, drills.CIRCLE_NAME[fret]),
                             ends_drill=True)
        ks.wait_for_window(s, "Info")
        seconds = time.monotonic() - t0
        peak = vm_hwm_kib(s.app.pid)
    print(f"drill-peak-rss-kib {peak}")
    print(f"drill-seconds {seconds:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
