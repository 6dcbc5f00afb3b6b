"""The practice history on a real X server: a short drill answered from the
screen, its answers found in the history file, and the progress window
(Ctrl+H) colouring exactly the positions asked on the fretboard; answers
given while another program holds the file's lock, kept and written later.

    python3 history_e2e.py PROGRAM CASE
"""

import os
import shutil
import sqlite3
import sys
import tempfile

import drill_e2e as drills
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import wait_for

STAFF_TO_POSITION = 1  # the skill the Show note drill trains


def history_path():
    return os.path.join(os.environ["KELVARO_E2E_DATA_HOME"], "Kelvaro", "history.sqlite")


def history_rows():
    """(string, fret, correct, response_ms, skill) of every recorded answer."""
    path = history_path()
    expect(os.path.exists(path), f"no history file at {path}")
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return db.execute("SELECT string, fret, correct, response_ms, skill FROM answers "
                          "ORDER BY id").fetchall(), db.execute(
                              "SELECT count(*) FROM sessions").fetchone()[0]
    finally:
        db.close()


def cell_sample(s, string, fret):
    """A little left of a position's middle: inside its heatmap tag, clear of
    the figure drawn in it."""
    x, y = ks.fret_centre(string, fret)
    return s.area_at_client(x - 13, y - 1, 2, 3)


def difference(a, b):
    return sum(abs(x - y) for p, q in zip(a.pixels(), b.pixels()) for x, y in zip(p, q))


def case_drill_recorded(s):
    start = drills.start_drill(s)
    # One wrong answer, its question again, then two more: four answers.
    drills.run_questions(s, 3, lambda: drills.question_on_staff(s),
                         lambda fret: ks.click_fret(s, drills.STRING, fret), wrong_first=True)
    drills.stop_drill(s, start)

    rows, sessions = history_rows()
    expect(sessions == 1, f"{sessions} drills recorded, expected 1")
    expect(len(rows) == 4, f"{len(rows)} answers recorded, expected 4: {rows}")
    expect([r[2] for r in rows] == [0, 1, 1, 1], f"right and wrong in the file: {rows}")
    for string, fret, _, response_ms, skill in rows:
        expect(string == drills.STRING and fret in drills.FRETS, f"position {string}/{fret}")
        expect(skill == STAFF_TO_POSITION, f"skill {skill}")
        expect(0 < response_ms < 60_000, f"answer time {response_ms} ms")
    asked = {(r[0], r[1]) for r in rows}

    # The heatmap colours the positions asked and leaves the others alone.
    probes = sorted(asked) + [(drills.STRING, 10), (6, 3)]
    before = {p: cell_sample(s, *p) for p in probes}
    s.xdotool("key", "ctrl+h")
    progress = ks.wait_for_window(s, "Kelvaro Progress")
    s.xdotool("windowactivate", "--sync", progress)
    s.xdotool("key", "alt+h")  # the heatmap switch
    s.xdotool("windowminimize", "--sync", progress)
    wait_for(lambda: all(difference(cell_sample(s, *p), before[p]) > 200 for p in asked),
             what=f"the heatmap over the positions asked {sorted(asked)}")
    for p in probes:
        if p not in asked:
            expect(difference(cell_sample(s, *p), before[p]) == 0,
                   f"position {p} was coloured but never asked")


# Where the main window's history line shows: above the start button.
NOTICE_AREA = (5, 420, 590, 40)


def notice_pixels(s):
    """How many pixels of the line's amber show."""
    return sum(1 for p in s.area_at_client(*NOTICE_AREA).pixels()
               if abs(p[0] - 242) < 40 and abs(p[1] - 169) < 40 and abs(p[2] - 59) < 50)


def case_lock_held_by_another_program(s):
    """Another program holds the history's write lock for a while: the
    answers given meanwhile are not lost, the window says why once the lock
    lasts, and they reach the file when it lets go."""
    start = drills.start_drill(s)
    ask = lambda: drills.question_on_staff(s)
    answer = lambda fret: ks.click_fret(s, drills.STRING, fret)
    drills.run_questions(s, 1, ask, answer)
    ks.wait_for_blank_banner(s)
    expect(len(history_rows()[0]) == 1, "the first answer is not in the file")
    expect(notice_pixels(s) == 0, "a history notice before anything went wrong")

    other = sqlite3.connect(history_path(), isolation_level=None)
    other.execute("BEGIN IMMEDIATE")
    try:
        drills.run_questions(s, 3, ask, answer)
        wait_for(lambda: notice_pixels(s) > 100, timeout=15,
                 what="the main window to say that answers are not being saved")
        expect(len(history_rows()[0]) == 1, "answers written through another program's lock")
    finally:
        other.execute("COMMIT")
        other.close()
    wait_for(lambda: len(history_rows()[0]) == 4, timeout=20,
             what="the answers kept meanwhile to reach the file")
    wait_for(lambda: notice_pixels(s) == 0, timeout=5, what="the notice to go")
    drills.stop_drill(s, start)


CASES = {
    "drill_recorded": (drills.settings(drills.SHOW_NOTE), case_drill_recorded),
    "lock_held_by_another_program": (drills.settings(drills.SHOW_NOTE),
                                     case_lock_held_by_another_program),
}

if __name__ == "__main__":
    # The history goes to a folder of this run's own, read back here.
    data_home = tempfile.mkdtemp(prefix="kelvaro-e2e-data-")
    os.environ["KELVARO_E2E_DATA_HOME"] = data_home
    try:
        code = e2e_runner.run(sys.argv, CASES)
    finally:
        shutil.rmtree(data_home, ignore_errors=True)
    sys.exit(code)
