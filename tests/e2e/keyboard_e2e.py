"""Drills answered from the keyboard on a real X server: a note name typed
for the notes circle, and the fretboard's cursor walked to the position.

The questions are those of drill_e2e (the high E string, frets 5 to 7), so
they are read off the screen the same way.

    python3 keyboard_e2e.py PROGRAM CASE
"""

import sys

import drill_e2e as drill
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import wait_for

# What to type for each fret's note: A, A sharp, B.
TYPED_NAME = {5: "a", 6: "a#", 7: "b"}
# The fretboard's key cursor, apart from every other mark on the board.
CURSOR_COLOUR = (255, 80, 220)
FRETS_ON_BOARD = 25


def type_name(s, fret):
    s.xdotool("type", "--delay", "40", TYPED_NAME[fret])
    s.xdotool("key", "Return")


def cursor_pixels(s, string, fret):
    """The cursor's colour round a position's cell."""
    left, top, right, bottom = ks.fret_rects()[(string, fret)]
    area = s.area_at_client(left - 4, top - 4, right - left + 9, bottom - top + 9)
    return area.count(ks.near(CURSOR_COLOUR, 30))


def walk_cursor(s, string, fret):
    """The string's number, to the nut, then up the neck to fret; Enter."""
    s.xdotool("key", "--delay", "15", str(string), *(["Left"] * FRETS_ON_BOARD))
    if fret:
        s.xdotool("key", "--delay", "15", *(["Right"] * fret))
    wait_for(lambda: cursor_pixels(s, string, fret) >= 20,
             what=f"the key cursor on string {string}, fret {fret}")
    s.xdotool("key", "Return")


def case_name_note_by_keys(s):
    baseline = ks.fretboard_baseline(s, drill.STRING, drill.FRETS)
    start = drill.start_drill(s)
    drill.run_questions(s, 3, lambda: drill.question_on_fretboard(s, baseline),
                        lambda fret: type_name(s, fret), wrong_first=True)
    drill.stop_drill(s, start)


def case_show_note_by_cursor(s):
    start = drill.start_drill(s)
    drill.run_questions(s, 3, lambda: drill.question_on_staff(s),
                        lambda fret: walk_cursor(s, drill.STRING, fret), wrong_first=True)
    drill.stop_drill(s, start)
    wait_for(lambda: cursor_pixels(s, drill.STRING, 5) + cursor_pixels(s, drill.STRING, 6)
             + cursor_pixels(s, drill.STRING, 7) == 0, what="the key cursor to go with the drill")


CASES = {
    "name_note_by_keys": (drill.settings(drill.NAME_NOTE), case_name_note_by_keys),
    "show_note_by_cursor": (drill.settings(drill.SHOW_NOTE), case_show_note_by_cursor),
}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES))
