"""Starts programs in turn on one private X server (Xvfb + openbox), as a
user would, and prints for every run how long the window took to appear and
what the program holds in memory once it has:

    visible-ms NAME MS     from just before exec until the middle row of the
                           window's pixels shows what it keeps showing (the
                           first frame is on the screen)
    rss-kib NAME KIB       VmRSS of /proc/PID/status half a second later
    hwm-kib NAME KIB       VmHWM at the same moment
    anon-kib, file-kib, shmem-kib NAME KIB   the parts of that VmRSS

With --maximise each window is then maximised through the window manager
(as the program's own maximise button asks for it), and the same memory
figures are read half a second after the maximised frame is on the screen,
named max-rss-kib, max-hwm-kib and so on.

With --conf FILE every run starts with a copy of FILE as Kelvaro/kelvaro.conf
in its settings folder (the choices file, e.g. another instrument); the bare
window reads no such file.

Runs alternate between the programs (A B, B A, A B...), so that a machine
busy with other work slows them alike.

    python3 window_probe.py [--runs N] [--screen WxH] [--maximise] [--conf FILE] NAME=PROGRAM...
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "e2e"))
from kelvaro_x11 import E2EError, Session, wait_for  # noqa: E402
from screen_watch import ScreenWatch  # noqa: E402

SETTLE_SECONDS = 0.5  # from the first frame on the screen to reading memory
SHOWN_TIMEOUT = 30.0


class Screen(Session):
    """An X server and a window manager, without a program of its own."""

    def start_program(self):
        pass


def memory_kib(pid):
    keys = {"VmRSS": "rss", "VmHWM": "hwm", "RssAnon": "anon", "RssFile": "file",
            "RssShmem": "shmem"}
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in keys:
                values[keys[key]] = int(rest.split()[0])
    return values


def shown_at(watch, area, since, timeout=SHOWN_TIMEOUT):
    """When the window's middle row first showed what it keeps showing: rows
    are read until one has stayed the same for SETTLE_SECONDS; the answer is
    the time of the first reading equal to it, counted from since."""
    x, y, width, height = area
    readings = []  # (time, row), only the changes
    deadline = time.monotonic() + timeout
    while True:
        row = watch.row(x, y + height // 2, width)
        now = time.monotonic()
        if not readings or readings[-1][1] != row:
            readings.append((now, row))
        elif now - readings[-1][0] >= SETTLE_SECONDS:
            return (readings[-1][0] - since) * 1000.0
        if now > deadline:
            raise E2EError("the window never kept still")
        time.sleep(0.002)


def run_once(screen, watch, program, maximise, conf):
    # Every run starts like the first one: no settings file (a program that
    # saves its choices when it is ended would leave one).
    shutil.rmtree(screen.config_home, ignore_errors=True)
    os.mkdir(screen.config_home)
    if conf:
        os.mkdir(os.path.join(screen.config_home, "Kelvaro"))
        shutil.copyfile(conf, os.path.join(screen.config_home, "Kelvaro", "kelvaro.conf"))
    env = dict(screen.env)
    watch.drain()
    t0 = time.monotonic()
    app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        frame = watch.wait_for_map(SHOWN_TIMEOUT)
        if frame is None:
            raise E2EError(f"{program} showed no window")
        area = watch.geometry(frame)
        figures = {"visible-ms": shown_at(watch, area, t0)}
        client = watch.client_of(frame, app.pid)
        if client is None:
            raise E2EError(f"the first window shown was not {program}'s")
        # shown_at returns once the row has kept still for SETTLE_SECONDS.
        figures.update({f"{k}-kib": v for k, v in memory_kib(app.pid).items()})
        if maximise:
            watch.maximise(client)
            width, height = screen.screen
            wait_for(lambda: watch.geometry(frame)[2:] == (width, height), timeout=SHOWN_TIMEOUT,
                     what="the window to be maximised")
            shown_at(watch, watch.geometry(frame), t0)
            figures.update({f"max-{k}-kib": v for k, v in memory_kib(app.pid).items()})
        return figures
    finally:
        app.terminate()
        app.wait(timeout=30)
        watch.wait_for_unmap(10)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--screen", default="1280x800")
    parser.add_argument("--maximise", action="store_true")
    parser.add_argument("--conf", help="the choices file every run starts with")
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM")
    args = parser.parse_args(argv[1:])
    programs = [p.split("=", 1) for p in args.programs]
    size = tuple(int(v) for v in args.screen.split("x"))
    with Screen(programs[0][1], screen=size) as screen:
        watch = ScreenWatch(screen.display)
        try:
            for run in range(args.runs):
                order = programs if run % 2 == 0 else list(reversed(programs))
                for name, program in order:
                    for key, value in run_once(screen, watch, program, args.maximise, args.conf).items():
                        print(f"{key} {name} {value:.1f}" if isinstance(value, float)
                              else f"{key} {name} {value}", flush=True)
        finally:
            watch.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
