"""Drills of every type on a real X server, answered from what the screen
shows, and the explorer: the staff showing the note under the pointer.

Questions are limited through the settings file written before the start:
the high E string only, frets 5 to 7 (A, A sharp or B flat, B), so that the
question can be read off the marker or the staff and answered.

    python3 drill_e2e.py PROGRAM CASE
"""

import sys
import time
from fractions import Fraction

import accessibility_e2e as a11y
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import wait_for

STRING = 1
FRETS = (5, 6, 7)
CIRCLE_NAME = {5: "a", 6: "as", 7: "b"}
# Allowed spellings without double accidentals: fret 5 "a3", fret 6 "a3s"
# or "b3f", fret 7 "b3" or "c4f".
NATURALS = ("A3", "B3", "C4")
NAME_NOTE, SHOW_NOTE, WRITE_NOTE, FLASH, VISUALIZE = range(5)
TWENTY_QUESTIONS = 3


def settings(drill_type, low=5, high=7, show_info=False):
    """Twenty settings lines: classical skin, only string 1, the "Custom"
    range low..high, 20 questions, no shaking."""
    strings = ["-1"] + ["0"] * 5
    return (["classical", "1", "8", str(TWENTY_QUESTIONS), str(drill_type), str(low), str(high)]
            + ["0"] * 6 + ["-1" if show_info else "0"] + strings)


# -- reading a question -------------------------------------------------------

def question_on_fretboard(s, baseline):
    """The fret of the marked position."""
    return wait_for(lambda: ks.marked_fret(s, baseline, STRING, FRETS),
                    what="the marker on the fretboard")


def question_on_staff(s):
    """The fret asked by the note on the staff: A or B, a sign beside either
    (A sharp, B flat), or C flat."""
    natural = wait_for(lambda: ks.shown_natural(s, NATURALS), what="a note on the staff")
    if natural == "C4":
        return 7
    if ks.sign_pixels(s, natural) >= 15:
        return 6
    return 5 if natural == "A3" else 7


# -- answering ----------------------------------------------------------------

def write_note(s, fret):
    """Moves the pointer over the staff to the note of fret and clicks."""
    natural, x = {5: ("A3", 140), 6: ("A3", 160), 7: ("B3", 140)}[fret]
    y = ks.head_top(natural) + 2
    # From below the notes first: a pointer already at the place would not
    # move, and the new question has emptied the staff.
    s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + x, ks.STAFF[1] + 198))
    s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + x, ks.STAFF[1] + y))
    wait_for(lambda: ks.head_pixels(s, natural) >= 20, what=f"{natural} written on the staff")
    if fret == 6:
        wait_for(lambda: ks.sign_pixels(s, natural) >= 15, what="the sharp sign")
    s.xdotool("click", 1)


# -- the counts, as the accessibility interface says them ------------------------

def reads_counts(s):
    """Whether the session runs the accessibility buses, so the statistics
    can be read as numbers (the cases here do; a probe or a screenshot run
    does not)."""
    return getattr(s, "bus_address", None) is not None


def rate(correct, judged):
    """The success rate a user expects: the nearest whole per cent, a half
    to the even one."""
    return round(Fraction(100 * correct, judged))


def expect_counts(s, timeout=10.0):
    """The statistics panel says the session's counts: correct, wrong and
    remaining questions, and the success rate once something was judged."""
    if not reads_counts(s):
        return
    correct, wrong = s.drill_counts
    judged = correct + wrong
    want = {"correct answers": correct, "wrong answers": wrong}
    if s.drill_questions is not None:
        want["remaining questions"] = s.drill_questions - judged
    if judged:
        want["success rate"] = rate(correct, judged)
    # A name reaches the bus a moment after the screen shows it.
    end = time.monotonic() + timeout
    while True:
        got = a11y.statistics(s)
        shown = {k: got.get(k) for k in want}
        if shown == want or time.monotonic() > end:
            break
        time.sleep(0.2)
    expect(shown == want, f"the statistics say {got}, expected {want}")
    expect(judged or "success rate" not in got, f"a success rate before any answer: {got}")


def answer_and_check(s, answer, expected="correct", ends_drill=False):
    """Gives one answer and checks the verdict and the statistics lines, on
    the screen and as numbers. The answer that ends a drill clears the
    banner before the summary opens."""
    correct_before = ks.stats_line(s, "correct")
    wrong_before = ks.stats_line(s, "wrong")
    answer()
    if not ends_drill:
        verdict = ks.wait_for_verdict(s)
        expect(verdict == expected, f"the banner shows a {verdict} verdict, expected {expected}")
    changed, kept = ("correct", "wrong") if expected == "correct" else ("wrong", "correct")
    before = {"correct": correct_before, "wrong": wrong_before}
    wait_for(lambda: not ks.same(ks.stats_line(s, changed), before[changed]),
             what=f"the {changed} answers line to change")
    expect(ks.same(ks.stats_line(s, kept), before[kept]), f"the {kept} answers line changed")
    if reads_counts(s):
        s.drill_counts[0 if expected == "correct" else 1] += 1
        expect_counts(s)


def start_drill(s, read_counts=True):
    """Starts a drill; read_counts=False leaves the first reading of the
    counts to the case, where a moment's delay would miss what it watches."""
    start_picture = s.area_at_client(*ks.START_BUTTON)
    ks.click_start(s)
    wait_for(lambda: not ks.same(s.area_at_client(*ks.START_BUTTON), start_picture),
             what="the start button to turn into the stop button")
    if read_counts:
        counts_from_start(s)
    return start_picture


def counts_from_start(s, questions=20):
    """A drill has begun: nothing answered yet, questions to go (None for a
    timed drill, which counts them up)."""
    if reads_counts(s):
        s.drill_counts = [0, 0]
        s.drill_questions = questions
        expect_counts(s)


def stop_drill(s, start_picture):
    ks.click_start(s)
    wait_for(lambda: ks.same(s.area_at_client(*ks.START_BUTTON), start_picture),
             what="the stop button to show Start again")


def run_questions(s, count, ask, answer, wrong_first=False, ends_drill=False):
    """Reads and answers count questions; with wrong_first the first answer
    is a wrong one, and the same question must come back. Returns the frets
    asked, in order."""
    asked = []
    for i in range(count):
        fret = ask()
        asked.append(fret)
        if wrong_first and i == 0:
            wrong = next(f for f in FRETS if f != fret)
            answer_and_check(s, lambda: answer(wrong), "wrong")
            ks.wait_for_blank_banner(s)
            again = ask()
            expect(again == fret, f"after a wrong answer fret {again} was asked, not {fret}")
        last = i + 1 == count
        answer_and_check(s, lambda: answer(fret), ends_drill=ends_drill and last)
        if not last:
            ks.wait_for_blank_banner(s)
    return asked


# -- cases --------------------------------------------------------------------

def case_explorer_hover(s):
    expect(ks.head_pixels(s, "A3") < 5, "a note head on the staff before any hover")
    x, y = ks.fret_centre(1, 5)
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "A3") >= 20, what="A3 on the staff (string 1, fret 5)")
    expect(ks.sign_pixels(s, "A3") == 0, "a sign beside the A")
    # Straight down onto string 6 at the same fret: A of the lower octave.
    left, top, right, bottom = ks.fret_rects()[(6, 5)]
    expect(left <= x <= right, "string 6, fret 5 does not lie under string 1, fret 5")
    s.xdotool("mousemove", *s.client_to_screen(x, (top + bottom) // 2))
    wait_for(lambda: ks.head_pixels(s, "A1") >= 20, what="A1 on the staff (string 6, fret 5)")
    expect(ks.head_pixels(s, "A3") < 5, "the A3 head stayed on the staff")
    # Towards the nut onto the open high E: its flat spelling, F flat.
    s.xdotool("mousemove", *s.client_to_screen(*ks.fret_centre(1, 0)))
    wait_for(lambda: ks.head_pixels(s, "F3") >= 20, what="F flat on the staff (string 1, open)")
    expect(ks.sign_pixels(s, "F3") >= 15, "no flat beside the F")
    # Off the positions: the staff empties.
    s.xdotool("mousemove", *s.client_to_screen(400, 460))
    wait_for(lambda: ks.head_pixels(s, "F3") < 5, what="the staff to empty")
    # The staff is an explorer too: the note under the pointer is written,
    # with a flat left of the head and a sharp right of it, and nothing
    # off the notes.
    for natural, x, sign in (("B3", 140, False), ("E1", 140, False), ("E5", 140, False),
                             ("G2", 120, True), ("D2", 160, True)):
        s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + x, ks.STAFF[1] + ks.head_top(natural) + 2))
        wait_for(lambda: ks.head_pixels(s, natural) >= 20, what=f"{natural} written on the staff")
        expect((ks.sign_pixels(s, natural) >= 15) == sign,
               f"{natural} written {'without' if sign else 'with'} a sign")
    s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + 140, ks.STAFF[1] + 195))
    wait_for(lambda: ks.shown_head_top(s) is None, what="the head to go below the notes")


def circle_on_black(s):
    """The notes circle's picture: black, its frame amber, white dots."""
    circle = s.area_at_client(*ks.STAFF, 174, 174)
    return (circle.pixel(0, 0) == ks.FRAME_COLOUR and max(circle.pixel(87, 87)) <= 50
            and circle.count(lambda p: max(p) <= 40) > 174 * 174 // 2)


def case_name_note(s):
    baseline = ks.fretboard_baseline(s, STRING, FRETS)
    expect(circle_on_black(s), "the notes circle does not show on black")
    start = start_drill(s)
    run_questions(s, 3, lambda: question_on_fretboard(s, baseline),
                  lambda fret: ks.click_circle(s, CIRCLE_NAME[fret]), wrong_first=True)
    stop_drill(s, start)


def case_show_note(s):
    start = start_drill(s)
    run_questions(s, 3, lambda: question_on_staff(s), lambda fret: ks.click_fret(s, STRING, fret),
                  wrong_first=True)
    stop_drill(s, start)


def case_write_note(s):
    baseline = ks.fretboard_baseline(s, STRING, FRETS)
    start = start_drill(s)
    run_questions(s, 3, lambda: question_on_fretboard(s, baseline), lambda fret: write_note(s, fret))
    stop_drill(s, start)


def case_flash(s):
    # One position: the note is covered a moment after it is shown.
    start = start_drill(s, read_counts=False)
    wait_for(lambda: ks.head_pixels(s, "A3") >= 20, what="the note on the staff", interval=0.005)
    wait_for(lambda: ks.head_pixels(s, "A3") < 5, what="the note to be covered")
    counts_from_start(s)
    answer_and_check(s, lambda: ks.click_fret(s, STRING, 5))
    stop_drill(s, start)


def case_visualize(s):
    x, y = ks.fret_centre(STRING, 5)
    start = start_drill(s)
    wait_for(lambda: s.area_at_client(*ks.PROMPT).count(ks.near(ks.FRAME_COLOUR)) >= 20
             and s.area_at_client(*ks.PROMPT).count(ks.white) >= 20,
             what="the prompt's orange and white lines")
    expect(s.area_at_client(x - 2, y - 2, 5, 5).count(lambda p: max(p) > 30) == 0,
           "the fretboard is still shown")
    answer_and_check(s, lambda: ks.click_circle(s, "c"), "wrong")
    ks.wait_for_blank_banner(s)
    answer_and_check(s, lambda: ks.click_circle(s, "a"))
    stop_drill(s, start)
    wait_for(lambda: s.area_at_client(*ks.PROMPT).count(ks.near(ks.FRAME_COLOUR)) == 0,
             what="the prompt to go")


def info_dialog(s):
    window = ks.wait_for_window(s, "Info")
    g, main = s.window_geometry(window), s.geometry()
    expect((g.width, g.height) == ks.INFO_SIZE, f"info dialog {g}")
    expect((g.x, g.y) == (main.x + main.width // 2 - g.width // 2,
                          main.y + main.height // 2 - g.height // 2),
           f"info dialog at {g}, main window {main}")
    return window, g


def click_info_ok(s, g):
    x, y, w, h = ks.INFO_OK_AREA
    s.xdotool("mousemove", g.x + 1 + x + w // 2, g.y + 1 + y + h // 2)
    s.xdotool("click", 1)
    ks.wait_for_no_window(s, "Info")


def case_twenty_questions_to_summary(s):
    baseline = ks.fretboard_baseline(s, STRING, FRETS)
    start = start_drill(s)
    # A wrong answer first: its question is asked again and counts again,
    # so the twenty questions are nineteen positions.
    asked = run_questions(s, 19, lambda: question_on_fretboard(s, baseline),
                          lambda fret: ks.click_circle(s, CIRCLE_NAME[fret]), wrong_first=True,
                          ends_drill=True)
    _, g = info_dialog(s)
    # The summary says the drill's own counts: the first question missed
    # once, then every one of the twenty answers right.
    lines = a11y.summary_lines(s)
    for line in ("correct answers: 19", "wrong answers: 1", "success rate: 95%",
                 f"missed: string {STRING}, fret {asked[0]}"):
        expect(line in lines, f"the summary does not say {line!r}: {lines}")
    expect(any(line.startswith("median answer time: ") and line.endswith(" s") for line in lines),
           f"no median answer time in the summary: {lines}")
    shot = s.x.area(g.x, g.y, g.width, g.height)
    expect(shot.pixel(0, 0) == ks.FRAME_COLOUR, f"summary frame {shot.pixel(0, 0)}")
    message = s.x.area(g.x + 9, g.y + 99, 309, 66)
    expect(message.count(ks.near(ks.FRAME_COLOUR, 30)) >= 20, "no \"Drill over!\" in orange")
    score = s.x.area(g.x + 9, g.y + 49, 300, 46)
    expect(score.count(ks.near((192, 192, 192), 30)) >= 40, "no score lines in silver")
    click_info_ok(s, g)
    wait_for(lambda: ks.same(s.area_at_client(*ks.START_BUTTON), start),
             what="the start button to show Start after the drill")
    expect(ks.banner(s).count(lambda p: max(p) > 40) == 0, "the banner was not cleared")


def case_info_before_drill(s):
    start_picture = s.area_at_client(*ks.START_BUTTON)
    ks.click_start(s)
    _, g = info_dialog(s)
    description = s.x.area(g.x + 9, g.y + 99, 309, 66)
    expect(description.count(ks.near(ks.FRAME_COLOUR, 30)) >= 100, "no description in orange")
    expect(question_on_staff_absent(s), "a question was asked before the info was closed")
    click_info_ok(s, g)
    counts_from_start(s)
    fret = question_on_staff(s)
    answer_and_check(s, lambda: ks.click_fret(s, STRING, fret))
    stop_drill(s, start_picture)


def question_on_staff_absent(s):
    return all(ks.head_pixels(s, n) < 5 for n in NATURALS)


CASES = {
    "explorer_hover": (None, case_explorer_hover),
    "name_note": (settings(NAME_NOTE), case_name_note),
    "show_note": (settings(SHOW_NOTE), case_show_note),
    "write_note": (settings(WRITE_NOTE), case_write_note),
    "flash": (settings(FLASH, 5, 5), case_flash),
    "visualize": (settings(VISUALIZE, 5, 5), case_visualize),
    "twenty_questions_to_summary": (settings(NAME_NOTE), case_twenty_questions_to_summary),
    "info_before_drill": (settings(SHOW_NOTE, show_info=True), case_info_before_drill),
}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES, a11y.AccessibilitySession))
