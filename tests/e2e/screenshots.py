"""Takes the README's screenshots from the real program on a private X server:
the explorer, a question of each drill type, each tab of the preferences
dialog, the progress window and the summary after a drill at the window's
size of 800 x 500, and the explorer and a Name note question maximised on a
1920 x 1200 screen. Each picture is cropped to its window and written as a
PNG.

    python3 screenshots.py PROGRAM OUTPUT_FOLDER
"""

import os
import subprocess
import sys

import drill_e2e as drills
import kelvaro_screen as ks
from kelvaro_x11 import Session, wait_for

LARGE_SCREEN = (1920, 1200)
# The tabs of the preferences dialog, by their centres from the top-left
# corner of the dialog's client area.
TABS = [("practice", 100), ("display", 160), ("sound", 215), ("microphone", 280)]
TAB_ROW = 20

# Factory choices with one change each: the drill type, and no info dialog
# in the way; the whole first position on all strings.
def factory(drill_type):
    return (["classical", "123456", "2", "3", str(drill_type), "0", "4"] + ["0"] * 5
            + ["-1", "0"] + ["-1"] * 6)


def write_png(path, area):
    """A 256-colour PNG (ImageMagick): a third of the size of a true-colour one
    for the wood of the fretboard, with no visible loss at this size."""
    rgb = b"".join(bytes(c for p in area._rows[y] for c in p) for y in range(area.height))
    subprocess.run(["convert", "-size", f"{area.width}x{area.height}", "-depth", "8", "rgb:-",
                    "-colors", "256", f"PNG8:{path}"], input=rgb, check=True, timeout=60)
    print(path)


def shoot_window(s, path, window=None):
    g = s.window_geometry(window or s.window)
    write_png(path, s.x.area(g.x, g.y, g.width, g.height))


def staff_has_note(s):
    return ks.staff_area(s, ks.HEAD_LEFT, 10, 20, 190).count(ks.bright) >= 20


def explorer(s, out):
    x, y = ks.fret_centre(1, 2)  # F sharp, reached moving right
    s.xdotool("mousemove", *s.client_to_screen(x - 10, y))
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "F3") >= 20, what="F sharp on the staff")
    shoot_window(s, os.path.join(out, "explorer.png"))


def name_note(s, out):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    fret = drills.question_on_fretboard(s, baseline)
    ks.click_circle(s, drills.CIRCLE_NAME[fret])
    ks.wait_for_verdict(s)
    shoot_window(s, os.path.join(out, "name-note.png"))


def show_note(s, out):
    drills.start_drill(s)
    wait_for(lambda: staff_has_note(s), what="a note on the staff")
    shoot_window(s, os.path.join(out, "show-note.png"))


def write_note(s, out):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    fret = drills.question_on_fretboard(s, baseline)
    natural, x = {5: ("A3", 140), 6: ("A3", 160), 7: ("B3", 140)}[fret]
    s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + x, ks.STAFF[1] + ks.head_top(natural) + 2))
    wait_for(lambda: ks.head_pixels(s, natural) >= 20, what="the note written on the staff")
    shoot_window(s, os.path.join(out, "write-note.png"))


def flash(s, out):
    drills.start_drill(s)
    wait_for(lambda: staff_has_note(s), what="a note on the staff", interval=0.005)
    shoot_window(s, os.path.join(out, "flash.png"))


def visualize(s, out):
    drills.start_drill(s)
    wait_for(lambda: s.area_at_client(*ks.PROMPT).count(ks.white) >= 20, what="the prompt")
    shoot_window(s, os.path.join(out, "visualize.png"))


def preferences(s, out):
    s.click_client(*ks.centre(ks.PREFERENCES_BUTTON))
    dialog = ks.wait_for_window(s, "Kelvaro Preferences")
    shoot_window(s, os.path.join(out, "preferences.png"), dialog)


def preference_tabs(s, out):
    s.click_client(*ks.centre(ks.PREFERENCES_BUTTON))
    dialog = ks.wait_for_window(s, "Kelvaro Preferences")
    g = s.window_geometry(dialog)
    for name, x in TABS:
        s.xdotool("mousemove", g.x + x, g.y + TAB_ROW, "click", "1")
        s.xdotool("mousemove", 0, 0)
        s.wait_until_settled(dialog)
        shoot_window(s, os.path.join(out, f"preferences-{name}.png"), dialog)


def progress(s, out):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    start = drills.start_drill(s)
    drills.run_questions(s, 4, lambda: drills.question_on_fretboard(s, baseline),
                         lambda fret: ks.click_circle(s, drills.CIRCLE_NAME[fret]),
                         wrong_first=True)
    drills.stop_drill(s, start)
    s.xdotool("key", "ctrl+h")
    window = ks.wait_for_window(s, "Kelvaro Progress")
    s.xdotool("mousemove", 0, 0)
    shoot_window(s, os.path.join(out, "progress.png"), window)


def maximised(s, out, name):
    before = s.client_size()
    s.xdotool("key", "F11")
    wait_for(lambda: s.client_size() != before, what="the window to maximise")
    s.wait_until_settled(s.window)
    shoot_window(s, os.path.join(out, name))


def explorer_maximised(s, out):
    maximised(s, out, "explorer-1920x1200.png")


def name_note_maximised(s, out):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    drills.question_on_fretboard(s, baseline)
    maximised(s, out, "name-note-1920x1200.png")


def summary(s, out):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    drills.run_questions(s, 20, lambda: drills.question_on_fretboard(s, baseline),
                         lambda fret: ks.click_circle(s, drills.CIRCLE_NAME[fret]),
                         ends_drill=True)
    ks.wait_for_window(s, "Info")
    s.xdotool("mousemove", 0, 0)
    shoot_window(s, os.path.join(out, "summary.png"))


SHOTS = [
    (None, explorer),
    (drills.settings(drills.NAME_NOTE), name_note),
    (factory(drills.SHOW_NOTE), show_note),
    (drills.settings(drills.WRITE_NOTE), write_note),
    (factory(drills.FLASH), flash),
    (factory(drills.VISUALIZE), visualize),
    (None, preferences),
    (None, preference_tabs),
    (drills.settings(drills.NAME_NOTE), progress),
    (drills.settings(drills.NAME_NOTE), summary),
]

LARGE_SHOTS = [
    (None, explorer_maximised),
    (drills.settings(drills.NAME_NOTE), name_note_maximised),
]


def main(argv):
    if len(argv) != 3:
        print(f"usage: {argv[0]} PROGRAM OUTPUT_FOLDER", file=sys.stderr)
        return 2
    os.makedirs(argv[2], exist_ok=True)
    for screen, shots in ((None, SHOTS), (LARGE_SCREEN, LARGE_SHOTS)):
        for settings, shot in shots:
            extra = {"screen": screen} if screen else {}
            with Session(argv[1], settings=settings, **extra) as s:
                s.xdotool("mousemove", 0, 0)  # no hover effects unless a shot wants them
                shot(s, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
