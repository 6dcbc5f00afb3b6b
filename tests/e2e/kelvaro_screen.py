"""What a user sees on Kelvaro's main window, in client pixels at the window's
size at creation (800 x 500): where the controls lie and how to read the
staff, the fretboard marker, the verdict banner and the statistics off the
screen. Used by the end-to-end cases; standard library only.
"""

import os
import re

from kelvaro_x11 import E2EError, wait_for

RECTS_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "classical_rects.txt")

STAFF = (6, 57)  # the staff view's (and the notes circle's) place
HEAD_LEFT, HEAD_SIZE = 131, (17, 12)
STAFF_BASE_TOP, STAFF_STEP = 182, 6
LETTERS = "CDEFGAB"

START_BUTTON = (3, 463, 84, 35)
PREFERENCES_BUTTON = (586, 8, 40, 40)
CLOSE_BUTTON = (780, 8, 16, 13)
STATS = (284, 58)
BANNER = (STATS[0] + 8, STATS[1] + 88, 113, 36)
PROMPT = (4, 233, 312, 72)
STATS_LINE_TOPS = {"questions": 8, "correct": 24, "wrong": 40, "rate": 56, "time": 72}
# The note being heard, shown under the statistics while a drill listens.
HEARD_NOTE = (STATS[0], STATS[1] + 129 + 3, 90, 12)

CIRCLE_NAMES = ("c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b")
LAYOUT_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "src", "model", "CircleLayout.h")


def circle_buttons():
    """The notes circle's buttons by circle name: left and top in the circle,
    read from the program's own layout (pitch class order, C first)."""
    with open(LAYOUT_FILE, encoding="ascii") as f:
        text = f.read()
    places = text[text.index("Places"):]
    pairs = re.findall(r"\{(\d+),\s*(\d+)\}", places[:places.index(";")])
    assert len(pairs) == 12, pairs
    return {name: (int(x), int(y)) for name, (x, y) in zip(CIRCLE_NAMES, pairs)}


CIRCLE_BUTTONS = circle_buttons()

INFO_SIZE = (321, 209)
INFO_OK_AREA = (240, 160, 81, 49)  # in the dialog's panel, one pixel inside its frame
FRAME_COLOUR = (192, 107, 1)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def white(p):
    return min(p) >= 240


def red(p):
    return p[0] >= 240 and p[1] <= 20 and p[2] <= 20


def near(colour, tolerance=12):
    return lambda p: all(abs(a - b) <= tolerance for a, b in zip(p, colour))


def bright(p):
    return min(p) >= 180


def fret_rects():
    """{(string, fret): (left, top, right, bottom)} of the classical fretboard
    in design pixels, which are client pixels at the window's first size."""
    with open(RECTS_FILE) as f:
        values = [int(line) for line in f if line.strip()]
    rects = {}
    for i in range(0, len(values), 4):
        n = i // 4
        rects[(n % 6 + 1, n // 6)] = tuple(values[i : i + 4])
    return rects


def fret_centre(string, fret):
    left, top, right, bottom = fret_rects()[(string, fret)]
    return (left + right) // 2, (top + bottom) // 2


def head_top(natural):
    """The head top of a natural name such as "A3" on the staff."""
    steps = (int(natural[1]) - 1) * 7 + LETTERS.index(natural[0]) - LETTERS.index("E")
    return STAFF_BASE_TOP - STAFF_STEP * steps


def staff_area(s, x, y, width, height):
    return s.area_at_client(STAFF[0] + x, STAFF[1] + y, width, height)


def head_pixels(s, natural):
    """Lit pixels where the note head of natural would be."""
    area = staff_area(s, HEAD_LEFT, head_top(natural), *HEAD_SIZE)
    return area.count(bright)


def sign_pixels(s, natural):
    """Lit pixels where a sharp or flat of the head at natural would be."""
    top = head_top(natural)
    return staff_area(s, 114, top - 14, 14, 35).count(bright)


def shown_head_top(s):
    """The top row of the note head on the staff, or None: the first row of
    the head's column with lit pixels (ledger lines are grey, not lit)."""
    area = staff_area(s, HEAD_LEFT, 0, HEAD_SIZE[0], 204)
    for y in range(area.height):
        if sum(1 for x in range(area.width) if bright(area.pixel(x, y))) >= 3:
            return y
    return None


def shown_natural(s, candidates):
    """The candidate whose head is on the staff, or None. Neighbouring heads
    overlap by half, so it goes by the head's top row."""
    top = shown_head_top(s)
    if top is None:
        return None
    for natural in candidates:
        if abs(top - head_top(natural)) <= 2 and head_pixels(s, natural) >= 20:
            return natural
    return None


def banner(s):
    return s.area_at_client(*BANNER)


def wait_for_verdict(s, timeout=20.0):
    """Polls the banner until it shows a verdict; returns "correct" (white
    text) or "wrong" (red text). A verdict stands for half a second only."""
    def read():
        b = banner(s)
        if b.count(red) >= 20:
            return "wrong"
        if b.count(white) >= 20:
            return "correct"
        return None

    return wait_for(read, timeout=timeout, what="a verdict in the banner", interval=0.005)


def wait_for_blank_banner(s, timeout=30.0):
    wait_for(lambda: banner(s).count(lambda p: max(p) > 40) == 0, timeout=timeout,
             what="the banner to clear for the next question", interval=0.01)


def stats_line(s, name):
    """The pixels of one statistics line, to compare before and after."""
    return s.area_at_client(STATS[0] + 8, STATS[1] + STATS_LINE_TOPS[name], 113, 15)


def heard_note(s):
    """The pixels where the note being heard shows: they change once the
    program is given the input's first samples."""
    return s.area_at_client(*HEARD_NOTE)


def same(a, b):
    return list(a.pixels()) == list(b.pixels())


def marked_fret(s, baseline, string, frets):
    """The fret among frets whose position on string shows the marker: the
    one whose middle differs most from the baseline screenshot."""
    best, best_diff = None, 0
    for fret in frets:
        x, y = fret_centre(string, fret)
        now = s.area_at_client(x - 2, y - 2, 5, 5)
        before = baseline[(string, fret)]
        diff = sum(abs(a - b) for p, q in zip(now.pixels(), before.pixels()) for a, b in zip(p, q))
        if diff > best_diff:
            best, best_diff = fret, diff
    return best if best_diff > 25 * 40 * 3 else None


def fretboard_baseline(s, string, frets):
    result = {}
    for fret in frets:
        x, y = fret_centre(string, fret)
        result[(string, fret)] = s.area_at_client(x - 2, y - 2, 5, 5)
    return result


def click_circle(s, name):
    left, top = CIRCLE_BUTTONS[name]
    s.click_client(STAFF[0] + left + 12, STAFF[1] + top + 12)


def click_fret(s, string, fret):
    s.click_client(*fret_centre(string, fret))


def click_start(s):
    s.click_client(*centre(START_BUTTON))


def wait_for_window(s, name, timeout=60.0):
    ids = wait_for(lambda: s.find_windows(name), timeout=timeout, what=f"the window {name!r}")
    s.wait_until_settled(ids[0])
    return ids[0]


def wait_for_no_window(s, name, timeout=60.0):
    wait_for(lambda: not s.find_windows(name), timeout=timeout, what=f"{name!r} to close")


def expect(condition, message):
    if not condition:
        raise E2EError(message)
