"""Runs one named end-to-end case in a fresh session, with a hard time limit,
a screenshot and the program's output when it fails, and every process
ended afterwards (also when ctest's timeout sends SIGTERM)."""

import os
import signal
import sys

from kelvaro_x11 import E2EError, Session

HARD_TIMEOUT = 280  # seconds for one case, start-up and clean-up included


def run(argv, cases, session_class=Session):
    """cases: {name: (settings lines or None, function taking the session)};
    session_class: a Session that starts more beside the program."""
    if len(argv) != 3 or argv[2] not in cases:
        print(f"usage: {argv[0]} PROGRAM {{{'|'.join(cases)}}}", file=sys.stderr)
        return 2
    program, name = argv[1], argv[2]
    settings, case = cases[name]

    def give_up(*_):
        raise E2EError(f"{name} took longer than {HARD_TIMEOUT} s")

    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, give_up)
    signal.alarm(HARD_TIMEOUT)
    with session_class(program, settings=settings) as s:
        try:
            case(s)
        except BaseException:
            shot = os.path.abspath(f"e2e-{name}-failure.png")
            try:
                s.screenshot(shot)
                print(f"screenshot: {shot}", file=sys.stderr)
            except Exception:
                pass
            print(f"program output:\n{s.program_log()}", file=sys.stderr)
            raise
    print(f"{name}: passed")
    return 0
