"""The main window and the preferences dialog where the screen or the
window manager make them hard to reach: a screen smaller than the window, a
click on the close button while the window shakes, a window manager that
offers to minimise the dialog.

    python3 window_fit_e2e.py PROGRAM CASE
"""

import sys
import time

import drill_e2e
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import Session, wait_for


def close_button(s):
    """The close button's centre in client pixels; it keeps its distance
    from the right edge."""
    return s.client_size()[0] - 800 + 780 + 8, 8 + 6


def case_small_screen(s):
    """On a 640 x 480 screen the window lies wholly on the screen, so its
    title bar, close button and Start button can be reached."""
    with Session(s.program, screen=(640, 480)) as small:
        g = small.geometry()
        expect(g.x >= 0 and g.y >= 0 and g.x + g.width <= 640 and g.y + g.height <= 480,
               f"the window at {g} does not fit the 640 x 480 screen")
        expect((g.width, g.height) == (640, 480), f"the window is {g}, not as large as the screen")
        small.click_client(*close_button(small))
        code = small.wait_for_exit()
        expect(code == 0, f"exit code {code}:\n{small.program_log()}")


def shake_then_click(s, client_point):
    """Starts a drill, gives a wrong answer and clicks at client_point (as
    the window stood before the shake) 50 ms later, within the shake."""
    home = s.geometry()
    drill_e2e.start_drill(s)
    fret = drill_e2e.question_on_staff(s)
    wrong = next(f for f in drill_e2e.FRETS if f != fret)
    answer = s.client_to_screen(*ks.fret_centre(drill_e2e.STRING, wrong))
    target = s.client_to_screen(*client_point)
    s.xdotool("mousemove", *answer, "click", 1, "sleep", 0.05, "mousemove", *target, "click", 1)
    return home


def case_close_during_shake(s):
    # A click elsewhere only ends the shake: the window stays at its place.
    home = shake_then_click(s, (400, 30))
    time.sleep(0.5)
    expect(s.app.poll() is None, "a click on the title bar ended the program")
    expect(s.geometry() == home, f"after the shake the window is at {s.geometry()}, not {home}")
    for attempt in range(6):
        if attempt:
            s.start_program()
        shake_then_click(s, close_button(s))
        try:
            code = s.wait_for_exit(timeout=5)
        except Exception:
            raise AssertionError(f"click {attempt + 1} of 6 on the close button was lost") from None
        expect(code == 0, f"exit code {code}:\n{s.program_log()}")


def case_dialog_cannot_hide_the_program(s):
    s.click_client(*ks.centre(ks.PREFERENCES_BUTTON))
    dialog = ks.wait_for_window(s, "Kelvaro Preferences")
    size = s.window_geometry(dialog)
    actions = s.run_x(["xprop", "-id", dialog, "_NET_WM_ALLOWED_ACTIONS"]).decode()
    expect("_NET_WM_ACTION_CLOSE" in actions, f"the dialog cannot be closed: {actions}")
    for refused in ("MAXIMIZE", "RESIZE"):
        expect(refused not in actions, f"the window manager allows {refused}: {actions}")
    # The request the window manager's minimise button makes.
    s.xdotool("windowminimize", dialog)
    time.sleep(1.0)
    wait_for(lambda: s.find_windows("Kelvaro Preferences") and s.find_windows("Kelvaro"),
             what="the dialog and the main window to stay on the screen")
    expect(s.window_geometry(dialog) == size, f"the dialog is now {s.window_geometry(dialog)}")


CASES = {name[len("case_"):]: (drill_e2e.settings(drill_e2e.SHOW_NOTE)[:12] + ["-1"]
                               + drill_e2e.settings(drill_e2e.SHOW_NOTE)[13:], f)
         for name, f in globals().items() if name.startswith("case_")}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES))
