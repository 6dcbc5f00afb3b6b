"""Preferences on a real X server: changed through the preferences dialog,
kept in the settings file when the program closes, back at the next start;
kept as well when the program is ended from outside (a signal, the display
going away), when a second start is made, and wherever the environment puts
the settings folder.

    python3 settings_e2e.py PROGRAM CASE
"""

import os
import signal
import stat
import subprocess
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


SKIN_BUTTON = (628, 8, 100, 42)
SKIN_LINE = 1
FRETBOARD_SAMPLES = [(x, 470) for x in range(120, 800, 40)]


def fretboard_look(s):
    """A row of fretboard pixels, read with an external screenshot: the
    cases that take the display away must hold no connection of their own."""
    shot = s.screenshot()
    return [shot.pixel(*s.client_to_screen(x, y)) for x, y in FRETBOARD_SAMPLES]


def switch_skin(s):
    before = fretboard_look(s)
    s.click_client(*ks.centre(SKIN_BUTTON))
    wait_for(lambda: fretboard_look(s) != before, what="the fretboard to change its skin")


def stop(s):
    """Ends the program at once, saving nothing."""
    if s.app.poll() is None:
        s.app.kill()
        s.app.wait()


def restart(s, extra_env):
    """Starts the program again in another environment."""
    stop(s)
    s.extra_env = extra_env
    s.start_program()


def case_choices_kept_on_signal(s):
    for number, skin in ((signal.SIGTERM, "fender"), (signal.SIGHUP, "classical"),
                         (signal.SIGINT, "fender")):
        switch_skin(s)
        s.app.send_signal(number)
        code = s.wait_for_exit()
        expect(code == 0, f"exit code {code} after {number.name}:\n{s.program_log()}")
        expect(s.settings()[SKIN_LINE - 1] == skin,
               f"after {number.name} the settings file reads {s.settings()}")
        s.start_program()


def case_choices_kept_when_the_display_goes(s):
    switch_skin(s)
    server = next(p for p in s._processes if p.args[0] == "Xvfb")
    server.kill()
    code = s.wait_for_exit()
    expect(code != 0, "the program went on without a display")
    expect(s.settings()[SKIN_LINE - 1] == "fender",
           f"after the display went the settings file reads {s.settings()}")


def case_fifo_in_place_of_the_file(s):
    """A FIFO where the settings file should be: the program starts (it never
    waits for a writer), says once that the settings could not be read, and
    leaves the FIFO as it is."""
    stop(s)
    if os.path.exists(s.settings_path):
        os.remove(s.settings_path)
    os.mkfifo(s.settings_path)
    s.start_program()
    notice = ks.wait_for_window(s, "Kelvaro Preferences")
    # A click gives the warning the focus; Return presses its Ok.
    g = s.window_geometry(notice)
    s.xdotool("mousemove", g.x + 10, g.y + 10)
    s.xdotool("click", 1)

    def dismissed():
        s.xdotool("key", "Return")
        return not s.find_windows("Kelvaro Preferences")

    wait_for(dismissed, what="the warning to close on Return", interval=0.5)
    switch_skin(s)
    s.click_client(*ks.centre(ks.CLOSE_BUTTON))
    code = s.wait_for_exit()
    expect(code == 0, f"exit code {code}:\n{s.program_log()}")
    expect(stat.S_ISFIFO(os.lstat(s.settings_path).st_mode), "the FIFO was replaced")
    # The second settings file is written as usual; no temporary file of the
    # refused save is left.
    expect(sorted(os.listdir(os.path.dirname(s.settings_path))) == ["kelvaro.conf", "settings.ini"],
           f"files beside it: {os.listdir(os.path.dirname(s.settings_path))}")


def case_second_start_brings_the_first_forward(s):
    s.xdotool("windowminimize", s.window)
    wait_for(lambda: not s.find_windows("Kelvaro"), what="the window to be minimised")
    second = subprocess.Popen([s.program], env=dict(s.env, **s.extra_env),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        output, _ = second.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        second.kill()
        second.wait()
        raise
    expect(second.returncode == 0, f"the second start ended with {second.returncode}: {output}")
    wait_for(lambda: s.find_windows("Kelvaro"), what="the first window to come back")
    expect(s.app.poll() is None, "the first program ended")
    # The one program left saves as before.
    switch_skin(s)
    s.click_client(*ks.centre(ks.CLOSE_BUTTON))
    expect(s.wait_for_exit() == 0, s.program_log())
    expect(s.settings()[SKIN_LINE - 1] == "fender", f"the settings file reads {s.settings()}")


def case_odd_config_homes(s):
    """A config home that is not valid UTF-8 is used as the bytes it is; a
    relative one is ignored for ~/.config."""
    scratch = os.fsencode(s.tmp)
    home = os.path.join(s.tmp, "home")
    os.mkdir(home)
    os.chdir(s.tmp)  # where a relative folder would end up
    rows = [
        ("not UTF-8", {"XDG_CONFIG_HOME": os.fsdecode(scratch + b"/conf\xff\xfe")},
         scratch + b"/conf\xff\xfe/Kelvaro/settings.ini"),
        ("relative", {"XDG_CONFIG_HOME": "relative/config", "HOME": home},
         os.fsencode(home) + b"/.config/Kelvaro/settings.ini"),
    ]
    for name, env, wanted in rows:
        restart(s, env)
        switch_skin(s)
        s.click_client(*ks.centre(ks.CLOSE_BUTTON))
        expect(s.wait_for_exit() == 0, s.program_log())
        expect(os.path.exists(wanted), f"{name}: no settings file at {wanted!r}")
        with open(wanted, "rb") as f:
            expect(f.read().startswith(b"fender\r\n"), f"{name}: the skin was not saved")
    expect(not os.path.exists(os.path.join(s.tmp, "relative")),
           "a settings folder was made below the working folder")


CASES = {name[len("case_"):]: (None, f) for name, f in globals().items()
         if name.startswith("case_")}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES))
