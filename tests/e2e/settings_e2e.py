"""Preferences on a real X server: changed through the preferences dialog,
kept in the settings file when the program closes, back at the next start.

    python3 settings_e2e.py PROGRAM CASE
"""

import os
import sys

import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import wait_for

FACTORY = ["classical", "123456", "2", "3", "1", "0", "4", "0", "0", "0", "0", "0", "-1", "-1"] + [
    "-1"] * 6
LEFT_HANDED_LINE, WHITE_STAFF_LINE = 9, 12

# Places in the preferences dialog's client area: the tab control at (6, 5),
# the "Misc settings" group at (19, 352) on it, its boxes inside the group.
MISC = (6 + 19, 5 + 352)
WHITE_STAFF_BOX = (MISC[0] + 184 + 7, MISC[1] + 19 + 8)
LEFT_HANDED_BOX = (MISC[0] + 184 + 7, MISC[1] + 40 + 8)
OK_BUTTON = (6 + 172 + 40, 5 + 448 + 13)

STAFF_GROUND = (ks.STAFF[0] + 20, ks.STAFF[1] + 190)  # below the clef, left of the dialog


def staff_ground(s):
    return s.area_at_client(*STAFF_GROUND, 4, 4)


def staff_is_white(s):
    return staff_ground(s).count(lambda p: min(p) >= 230) == 16


def staff_is_black(s):
    return staff_ground(s).count(lambda p: max(p) <= 30) == 16


def start_button_at_right(s, start_picture):
    """The start button's picture at the right edge (left-handed layout); a
    pixel or two of leeway in where its left edge lands."""
    width = s.client_size()[0]
    for left in range(width - 84 - 14, width - 84 - 6):
        if ks.same(s.area_at_client(left, ks.START_BUTTON[1], 84, 35), start_picture):
            return True
    return False


def click_dialog(s, dialog, x, y):
    g = s.window_geometry(dialog)
    s.xdotool("mousemove", g.x + x, g.y + y)
    s.xdotool("click", 1)


def case_preference_survives_restart(s):
    expect(not os.path.exists(s.settings_path), "a settings file was written at the first start")
    expect(staff_is_black(s), "the staff is not black at the first start")
    start_picture = s.area_at_client(*ks.START_BUTTON)

    s.click_client(*ks.centre(ks.PREFERENCES_BUTTON))
    dialog = ks.wait_for_window(s, "Kelvaro Preferences")
    click_dialog(s, dialog, *WHITE_STAFF_BOX)
    wait_for(lambda: staff_is_white(s), what="the staff to turn white at once")
    click_dialog(s, dialog, *LEFT_HANDED_BOX)
    wait_for(lambda: start_button_at_right(s, start_picture),
             what="the start button to move to the right edge")
    click_dialog(s, dialog, *OK_BUTTON)
    ks.wait_for_no_window(s, "Kelvaro Preferences")

    wanted = list(FACTORY)
    wanted[LEFT_HANDED_LINE - 1] = wanted[WHITE_STAFF_LINE - 1] = "-1"
    expect(s.settings() == wanted, f"after Ok the settings file reads {s.settings()}")

    s.click_client(*ks.centre(ks.CLOSE_BUTTON))
    code = s.wait_for_exit()
    expect(code == 0, f"exit code {code}:\n{s.program_log()}")
    expect(s.settings() == wanted, f"after closing the settings file reads {s.settings()}")

    s.start_program()
    wait_for(lambda: staff_is_white(s), what="the staff to be white at the next start")
    wait_for(lambda: start_button_at_right(s, start_picture),
             what="the start button at the right edge at the next start")
    expect(s.settings() == wanted, f"after the restart the settings file reads {s.settings()}")


CASES = {"preference_survives_restart": (None, case_preference_survives_restart)}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES))
