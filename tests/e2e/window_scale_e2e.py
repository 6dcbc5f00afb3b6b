"""The whole window grows: maximised on a 1920 x 1200 screen, the panels
are drawn at the window's scale, and answers given at the scaled places are
judged as at the design size. Places are computed from the client area's
size as the program does: scale = min(width / 800, height / 500).

    python3 window_scale_e2e.py PROGRAM CASE
"""

import sys

import drill_e2e
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import Session, wait_for

SCREEN = (1920, 1200)
DESIGN = (800, 500)
START_CENTRE_FRACTION = (463 + 35 / 2) / 500


class LargeScreen(Session):
    def __init__(self, program, **kwargs):
        super().__init__(program, screen=SCREEN, **kwargs)


def lround(value):
    return int(value + 0.5)


class Scaled:
    """Design places on the client area at its size now."""

    def __init__(self, s):
        self.width, self.height = s.client_size()
        self.scale = max(1.0, min(self.width / DESIGN[0], self.height / DESIGN[1]))
        # The fretboard fills the width in its picture's proportion, on the
        # bottom edge.
        self.board_height = int(self.width * DESIGN[1] / DESIGN[0])
        self.board_top = self.height - self.board_height

    def point(self, x, y):
        """The client pixel under the centre of design pixel (x, y)."""
        return int((x + 0.5) * self.scale), int((y + 0.5) * self.scale)

    def rect(self, x, y, width, height):
        left, top = lround(x * self.scale), lround(y * self.scale)
        return (left, top, lround((x + width) * self.scale) - left,
                lround((y + height) * self.scale) - top)

    def fret_centre(self, string, fret):
        x, y = ks.fret_centre(string, fret)
        return (int(x * self.width / DESIGN[0]),
                self.board_top + int(y * self.board_height / DESIGN[1]))

    def start_centre(self):
        width = lround(84 * self.scale)
        height = lround(35 * self.scale)
        top = int(self.height * START_CENTRE_FRACTION - height / 2)
        return lround(3 * self.scale) + width // 2, top + height // 2

    def banner(self):
        return self.rect(ks.BANNER[0], ks.BANNER[1], ks.BANNER[2], ks.BANNER[3])

    def staff_rect(self, x, y, width, height):
        return self.rect(ks.STAFF[0] + x, ks.STAFF[1] + y, width, height)


def maximise(s):
    s.xdotool("windowactivate", "--sync", s.window)
    s.xdotool("key", "--window", s.window, "F11")
    wait_for(lambda: s.client_size()[0] >= SCREEN[0] - 40, what="the window to fill the screen")
    s.wait_until_settled(s.window)
    sc = Scaled(s)
    expect(sc.scale > 2, f"the client area is {s.client_size()}, scale {sc.scale}")
    return sc


def verdict(s, sc, timeout=20.0):
    def read():
        area = s.area_at_client(*sc.banner())
        if area.count(ks.red) >= 20:
            return "wrong"
        if area.count(ks.white) >= 20:
            return "correct"
        return None

    return wait_for(read, timeout=timeout, what="a verdict in the banner", interval=0.005)


def blank_banner(s, sc):
    wait_for(lambda: s.area_at_client(*sc.banner()).count(lambda p: max(p) > 40) == 0,
             timeout=30, what="the banner to clear", interval=0.01)


def fretboard_baseline(s, sc):
    result = {}
    for fret in drill_e2e.FRETS:
        x, y = sc.fret_centre(drill_e2e.STRING, fret)
        result[fret] = s.area_at_client(x - 2, y - 2, 5, 5)
    return result


def marked_fret(s, sc, baseline):
    def read():
        best, best_diff = None, 0
        for fret in drill_e2e.FRETS:
            x, y = sc.fret_centre(drill_e2e.STRING, fret)
            now = s.area_at_client(x - 2, y - 2, 5, 5)
            diff = sum(abs(a - b) for p, q in zip(now.pixels(), baseline[fret].pixels())
                       for a, b in zip(p, q))
            if diff > best_diff:
                best, best_diff = fret, diff
        return best if best_diff > 25 * 40 * 3 else None

    return wait_for(read, what="the marker on the fretboard")


def start_drill(s, sc):
    x, y = sc.start_centre()
    before = s.area_at_client(x - 10, y - 10, 20, 20)
    s.click_client(x, y)
    wait_for(lambda: not ks.same(s.area_at_client(x - 10, y - 10, 20, 20), before),
             what="the start button to turn into the stop button")


def click_circle(s, sc, name):
    left, top = ks.CIRCLE_BUTTONS[name]
    s.click_client(*sc.point(ks.STAFF[0] + left + 12, ks.STAFF[1] + top + 12))


def head_pixels(s, sc, natural):
    area = s.area_at_client(*sc.staff_rect(ks.HEAD_LEFT, ks.head_top(natural), *ks.HEAD_SIZE))
    return area.count(ks.bright)


def write_note(s, sc, fret):
    """The pointer over the staff at the scaled place of fret's note, then a
    click, as drill_e2e writes it at the design size."""
    natural, x = {5: ("A3", 140), 6: ("A3", 160), 7: ("B3", 140)}[fret]
    y = ks.head_top(natural) + 2
    s.xdotool("mousemove", *s.client_to_screen(*sc.point(ks.STAFF[0] + x, ks.STAFF[1] + 198)))
    s.xdotool("mousemove", *s.client_to_screen(*sc.point(ks.STAFF[0] + x, ks.STAFF[1] + y)))
    wait_for(lambda: head_pixels(s, sc, natural) >= 20, what=f"{natural} written on the staff")
    s.xdotool("click", 1)


def answer_right_then_wrong(s, sc, answer):
    """One question answered right, the next one wrong on purpose: a click
    that hit the wrong place would turn either verdict round."""
    baseline = fretboard_baseline(s, sc)
    start_drill(s, sc)
    fret = marked_fret(s, sc, baseline)
    answer(fret)
    got = verdict(s, sc)
    expect(got == "correct", f"fret {fret} answered at its scaled place was judged {got}")
    blank_banner(s, sc)
    fret = marked_fret(s, sc, baseline)
    wrong = next(f for f in drill_e2e.FRETS if f != fret)
    answer(wrong)
    got = verdict(s, sc)
    expect(got == "wrong", f"fret {wrong} given for fret {fret} was judged {got}")


def circle_on_black(s, sc):
    side = lround(174 * sc.scale)
    circle = s.area_at_client(*sc.point(*ks.STAFF), side, side)
    frame = circle.pixel(1, 1)
    return (all(abs(a - b) <= 40 for a, b in zip(frame, ks.FRAME_COLOUR))
            and max(circle.pixel(side // 2, side // 2)) <= 50)


def case_maximised_answers(s):
    sc = maximise(s)
    expect(circle_on_black(s, sc), "the notes circle is not drawn at the scaled place")
    answer_right_then_wrong(s, sc, lambda fret: click_circle(s, sc, drill_e2e.CIRCLE_NAME[fret]))
    # Write note: the program starts again with that drill chosen.
    s.app.terminate()
    s.wait_for_exit()
    s.write_settings(drill_e2e.settings(drill_e2e.WRITE_NOTE))
    s.start_program()
    sc = maximise(s) if s.client_size()[0] < SCREEN[0] - 40 else Scaled(s)
    answer_right_then_wrong(s, sc, lambda fret: write_note(s, sc, fret))


CASES = {
    "maximised_answers": (drill_e2e.settings(drill_e2e.NAME_NOTE), case_maximised_answers),
}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES, session_class=LargeScreen))
