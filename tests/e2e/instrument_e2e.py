"""Each family of instruments on the real program: the instrument chosen in
kelvaro.conf, an open string clicked on its neck (found where the
accessibility tree places it) and heard through a private sound server at
its pitch, then one Show note question answered on that neck.

    python3 instrument_e2e.py PROGRAM CASE
"""

import sys
import time

import accessibility_e2e as a11y
import e2e_runner
import sound_e2e
from kelvaro_screen import expect
from kelvaro_x11 import wait_for

SHOW_NOTE = 1
CUSTOM_RANGE = 8
TWENTY_QUESTIONS = 3


class InstrumentSession(sound_e2e.SoundSession, a11y.AccessibilitySession):
    pass


def settings(string):
    """Twenty settings lines: the "Custom" range of fret 0 alone on one
    string (1..6), 20 Show note questions, no shaking and no info dialog:
    the question is that open string, in whichever of its spellings."""
    strings = ["-1" if n == string else "0" for n in range(1, 7)]
    return (["classical", str(string), str(CUSTOM_RANGE), str(TWENTY_QUESTIONS), str(SHOW_NOTE),
             "0", "0"] + ["0"] * 7 + strings)


def position_node(s, string, fret):
    window = wait_for(lambda: a11y.top_window(s, "Kelvaro"), what="the main window on the bus")
    board = a11y.expect_node(window, "Fretboard")
    name = f"String {string}, fret {fret}"
    for i in range(board.childCount):
        child = board.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    names = [board.getChildAtIndex(i).name for i in range(min(board.childCount, 12))]
    raise AssertionError(f"the fretboard has no position {name!r}; it has {names}...")


def click_position(s, string, fret):
    x, y, width, height = a11y.extents(position_node(s, string, fret))
    expect(width > 0 and height > 0, f"string {string}, fret {fret} has no place on screen")
    s.xdotool("mousemove", x + width // 2, y + height // 2)
    time.sleep(0.2)
    s.xdotool("click", "1")


def hears_open_string(s, string, midi):
    hz = 440.0 * 2 ** ((midi - 69) / 12)
    # The first click loads the sound, which then measures and tunes the
    # instrument's keys on a thread of its own; a player tries a string or
    # two before listening closely, and so does this.
    click_position(s, string, 0)
    time.sleep(4)
    samples = s.record(2.5, lambda: click_position(s, string, 0))
    heard = sound_e2e.fundamental(samples, lowest_hz=max(25, int(hz * 0.7)),
                                  highest_hz=int(hz * 1.6))
    off = sound_e2e.cents(heard, hz)
    print(f"string {string} open: heard {heard:.2f} Hz for {hz:.2f} Hz ({off:+.1f} cents)")
    expect(abs(off) <= 5, f"string {string} open sounded at {heard:.2f} Hz, not {hz:.2f} Hz")


def answers_show_note(s, string):
    """The one position the limits allow is asked; pressing it on the neck
    is counted right."""
    before = a11y.statistics(s).get("correct answers", 0)
    window = wait_for(lambda: a11y.top_window(s, "Kelvaro"), what="the main window on the bus")
    a11y.press(a11y.expect_node(window, "Start", prefix=True))
    wait_for(lambda: "remaining questions" in a11y.statistics(s), what="the drill to start")
    time.sleep(0.5)  # the first question follows the start
    click_position(s, string, 0)
    wait_for(lambda: a11y.statistics(s).get("correct answers", 0) == before + 1,
             what="the answer counted right")


def case(preset, sounded_string, midi, asked_string, extra=""):
    def run(s):
        hears_open_string(s, sounded_string, midi)
        answers_show_note(s, asked_string)
    choices = f"[Instrument]\nPreset={preset}\n{extra}[Practice]\nAnswerPause=2\n"
    return settings(asked_string), run, choices


CASES_MADE = {
    # The lowered sixth string is the one a drop-D player listens for.
    "drop_d_guitar": case("guitar-drop-d", 6, 38, 6),
    # String 7's box lives in kelvaro.conf; off, the drill asks string 6.
    "seven_string": case("guitar7", 7, 35, 6, "String7=false\n"),
    "five_string_bass": case("bass5", 5, 23, 5),
    # The re-entrant G: string 4 sounds above strings 3 and 2.
    "ukulele": case("ukulele", 4, 67, 4),
}
CASES = {name: (lines, run) for name, (lines, run, _) in CASES_MADE.items()}


def session_for(name):
    class Chosen(InstrumentSession):
        choices = CASES_MADE[name][2]
    return Chosen


if __name__ == "__main__":
    name = sys.argv[2] if len(sys.argv) > 2 else ""
    session = session_for(name) if name in CASES_MADE else InstrumentSession
    sys.exit(e2e_runner.run(sys.argv, CASES, session_class=session))
