"""The main window's chrome on a real X server with a window manager:
size and place at start, moving, resizing, maximising and closing.

    python3 window_chrome_e2e.py PROGRAM CASE
"""

import os
import sys
import time

import e2e_runner
from kelvaro_x11 import E2EError, Rect, wait_for

DESIGN = (802, 502)  # outer size at creation: 800 x 500 client and the frame
DESKTOP_FILE = os.path.join(os.path.dirname(__file__), "..", "..", "packaging",
                            "org.kelvaro.Kelvaro.desktop")


def expect(condition, message):
    if not condition:
        raise E2EError(message)


def title_button(s, design_left):
    """Centre of a 16 x 13 title-bar button laid out on the 800-pixel design
    width; such buttons keep their distance from the right edge, and both
    grow with the window's UI scale (the design fitted into the client)."""
    width, height = s.client_size()
    scale = max(1.0, min(width / 800, height / 500))
    return (width - round((800 - design_left) * scale) + round(8 * scale),
            round(8 * scale) + round(6 * scale))


def size_is(s, width, height):
    g = s.geometry()
    return (g.width, g.height) == (width, height)


def case_size_and_centre(s):
    g = s.geometry()
    expect((g.width, g.height) == DESIGN, f"outer size {g}")
    right, bottom = s.screen[0] - g.x - g.width, s.screen[1] - g.y - g.height
    expect(abs(g.x - right) <= 1 and abs(g.y - bottom) <= 1,
           f"not centred: margins left {g.x} right {right}, top {g.y} bottom {bottom}")
    shot = s.screenshot()
    expect(shot.pixel(g.x, g.y) == (64, 64, 64), f"frame pixel {shot.pixel(g.x, g.y)}")
    x, y = s.client_to_screen(400, 30)
    expect(shot.pixel(x, y) == (0, 0, 0), f"title bar pixel {shot.pixel(x, y)}")
    # The window manager shows the program's own icon.
    icon = s.run_x(["xprop", "-id", s.window, "_NET_WM_ICON"]).decode()
    expect("Icon (16 x 16)" in icon, f"no 16-pixel window icon: {icon[:120]}")
    # Docks tie the window to the desktop entry by its WM_CLASS class.
    wm_class = s.run_x(["xprop", "-id", s.window, "WM_CLASS"]).decode()
    window_class = wm_class.split("=", 1)[1].split(",")[-1].strip().strip('"')
    with open(DESKTOP_FILE) as f:
        wanted = [l.split("=", 1)[1].strip() for l in f if l.startswith("StartupWMClass=")]
    expect(wanted == [window_class], f"WM_CLASS class {window_class!r}, desktop entry {wanted}")


def case_move_by_title_bar(s):
    g = s.geometry()
    dx, dy = 120, 90
    s.drag_client(300, 20, dx, dy, lambda: s.geometry() == Rect(g.x + dx, g.y + dy, *DESIGN),
                  what="the window to follow the title bar")
    expect(s.geometry() == Rect(g.x + dx, g.y + dy, *DESIGN), f"after release {s.geometry()}")


def case_resize_by_grip(s):
    g = s.geometry()
    s.press_client(797, 497)  # the grip in the client's bottom-right corner
    try:
        s.move_pressed(150, 100, lambda: size_is(s, 952, 602), "the window to grow")
        s.move_pressed(-300, -200, lambda: size_is(s, *DESIGN),
                       "the window to stop at its size at creation")
    finally:
        s.release()
    after = s.geometry()
    expect(after == Rect(g.x, g.y, *DESIGN), f"after release {after}, started at {g}")


def case_maximise_twice_restores(s):
    # Restoring must bring back these bounds, not the ones at creation.
    s.drag_client(797, 497, 100, 60, lambda: size_is(s, 902, 562), "the window to grow")
    normal = s.geometry()
    s.click_client(*title_button(s, 756))
    wait_for(lambda: s.geometry() == Rect(0, 0, *s.screen), what="the window to fill the screen")
    s.click_client(*title_button(s, 756))
    wait_for(lambda: s.geometry() == normal, what=f"the window back at {normal}")


def case_clicks_never_move_the_window(s):
    """Quick clicks (a touchpad tap) on every place that can start a move:
    the window stays where it is and does not follow the pointer afterwards."""
    g = s.geometry()
    places = [(300, 20),   # the title bar
              (30, 25),    # the logo
              (400, 200),  # the window's own surface
              (720, 300)]  # the fretboard between positions, above the strings
    for x, y in places:
        s.click_client(x, y)
        s.xdotool("mousemove", *s.client_to_screen(x + 90, y + 70))
        s.xdotool("mousemove", *s.client_to_screen(x + 140, y + 110))
        time.sleep(0.3)
        expect(s.geometry() == g, f"after a click at ({x}, {y}) the window is at {s.geometry()}")
        expect(not s.x.keyboard_grabbed(), f"a click at ({x}, {y}) left a drag running")


def case_close_button_ends_program(s):
    s.click_client(*title_button(s, 780))
    code = s.wait_for_exit()
    expect(code == 0, f"exit code {code}:\n{s.program_log()}")


CASES = {
    name[len("case_"):]: (None, f) for name, f in globals().items() if name.startswith("case_")
}


if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES))
