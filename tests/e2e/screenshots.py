"""Takes the README's screenshots from the real program on a private X server:
the explorer, a question of each drill type, the drill info, each tab of the
preferences dialog, the progress window and the summary after a drill, and
each family of instruments (a Show note question on its neck), at the
window's size of 800 x 500 and maximised on a 1920 x 1200 screen, in
English and in German. Each picture is cropped to its window and written as
a PNG: NAME.png, NAME-de.png, NAME-1920x1200.png and NAME-de-1920x1200.png.

    python3 screenshots.py PROGRAM OUTPUT_FOLDER
"""

import os
import subprocess
import sys

import drill_e2e as drills
import kelvaro_screen as ks
from kelvaro_x11 import Session, wait_for

LARGE_SCREEN = (1920, 1200)
DESIGN = (800, 500)
PREFERENCE_TABS = ("instrument", "practice", "display", "sound", "microphone")

# The window titles the shots wait for, in each language taken.
TITLES = {
    "en": {"preferences": "Kelvaro Preferences", "progress": "Kelvaro Progress", "info": "Info"},
    "de": {"preferences": "Kelvaro-Einstellungen", "progress": "Kelvaro-Fortschritt",
           "info": "Info"},
}
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}


# Factory choices with one change each: the drill type, and no info dialog
# in the way; the whole first position on all strings.
def factory(drill_type):
    return (["classical", "123456", "2", "3", str(drill_type), "0", "4"] + ["0"] * 5
            + ["-1", "0"] + ["-1"] * 6)


class Shot:
    """Where one picture goes and what it is taken in: its language, whether
    the window is maximised, and the scale the window's parts are drawn at."""

    def __init__(self, out, language, large):
        self.out, self.language, self.large = out, language, large
        self.scale = 1.0

    def path(self, name):
        suffix = ("-de" if self.language == "de" else "") + ("-1920x1200" if self.large else "")
        return os.path.join(self.out, f"{name}{suffix}.png")

    def title(self, window):
        return TITLES[self.language][window]


def scaled(s, scale):
    """Makes the session's client coordinates those of the window at its
    design size (800 x 500), as the program itself maps them back: the e2e
    helpers then find every part of a maximised window at its scaled place."""
    if scale == 1.0:
        return
    to_screen = s.client_to_screen

    def client_to_screen(x, y):
        return to_screen(int((x + 0.5) * scale), int((y + 0.5) * scale))

    def area_at_client(x, y, width, height):
        left, top = round(x * scale), round(y * scale)
        sx, sy = to_screen(left, top)
        return s.x.area(sx, sy, round((x + width) * scale) - left,
                        round((y + height) * scale) - top)

    s.client_to_screen = client_to_screen
    s.area_at_client = area_at_client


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


def explorer(s, shot):
    x, y = ks.fret_centre(1, 2)  # F sharp, reached moving right
    s.xdotool("mousemove", *s.client_to_screen(x - 10, y))
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "F3") >= 20, what="F sharp on the staff")
    shoot_window(s, shot.path("explorer"))


def name_note(s, shot):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    fret = drills.question_on_fretboard(s, baseline)
    ks.click_circle(s, drills.CIRCLE_NAME[fret])
    ks.wait_for_verdict(s)
    shoot_window(s, shot.path("name-note"))


def show_note(s, shot):
    drills.start_drill(s)
    wait_for(lambda: staff_has_note(s), what="a note on the staff")
    shoot_window(s, shot.path("show-note"))


def write_note(s, shot):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    fret = drills.question_on_fretboard(s, baseline)
    natural, x = {5: ("A3", 140), 6: ("A3", 160), 7: ("B3", 140)}[fret]
    s.xdotool("mousemove", *s.client_to_screen(ks.STAFF[0] + x, ks.STAFF[1] + ks.head_top(natural) + 2))
    wait_for(lambda: ks.head_pixels(s, natural) >= 20, what="the note written on the staff")
    shoot_window(s, shot.path("write-note"))


def flash(s, shot):
    drills.start_drill(s)
    wait_for(lambda: staff_has_note(s), what="a note on the staff", interval=0.005)
    shoot_window(s, shot.path("flash"))


def visualize(s, shot):
    drills.start_drill(s)
    wait_for(lambda: s.area_at_client(*ks.PROMPT).count(ks.white) >= 20, what="the prompt")
    shoot_window(s, shot.path("visualize"))


def preferences(s, shot):
    """The dialog as it opens, then each of its other tabs, reached with
    Ctrl+Tab as a keyboard user would: tab widths differ by language. It is
    opened with its key, Ctrl+Comma, wherever the title bar puts its button."""
    s.xdotool("key", "ctrl+comma")
    dialog = ks.wait_for_window(s, shot.title("preferences"))
    s.xdotool("mousemove", 0, 0)
    s.wait_until_settled(dialog)
    shoot_window(s, shot.path("preferences"), dialog)
    for name in PREFERENCE_TABS:
        s.xdotool("key", "ctrl+Tab")
        s.wait_until_settled(dialog)
        shoot_window(s, shot.path(f"preferences-{name}"), dialog)


def progress(s, shot):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    start = drills.start_drill(s)
    drills.run_questions(s, 4, lambda: drills.question_on_fretboard(s, baseline),
                         lambda fret: ks.click_circle(s, drills.CIRCLE_NAME[fret]),
                         wrong_first=True)
    drills.stop_drill(s, start)
    s.xdotool("key", "ctrl+h")
    window = ks.wait_for_window(s, shot.title("progress"))
    s.xdotool("mousemove", 0, 0)
    s.wait_until_settled(window)
    shoot_window(s, shot.path("progress"), window)


def summary(s, shot):
    baseline = ks.fretboard_baseline(s, drills.STRING, drills.FRETS)
    drills.start_drill(s)
    drills.run_questions(s, 20, lambda: drills.question_on_fretboard(s, baseline),
                         lambda fret: ks.click_circle(s, drills.CIRCLE_NAME[fret]),
                         ends_drill=True)
    window = ks.wait_for_window(s, shot.title("info"))
    s.xdotool("mousemove", 0, 0)
    s.wait_until_settled(window)
    shoot_window(s, shot.path("summary"))


def instrument_shot(name):
    """A Show note question on another instrument's neck, as a product page
    shows each instrument."""
    def take(s, shot):
        drills.start_drill(s)
        wait_for(lambda: staff_has_note(s), what="a note on the staff")
        s.xdotool("mousemove", 0, 0)
        shoot_window(s, shot.path(f"instrument-{name}"))
    take.__name__ = f"instrument_{name.replace('-', '_')}"
    return take


# Each family of instruments, chosen in kelvaro.conf.
INSTRUMENTS = [
    ("drop-d", "[Instrument]\nPreset=guitar-drop-d\n"),
    ("capo", "[Instrument]\nPreset=guitar\nCapo=2\n"),
    ("guitar7", "[Instrument]\nPreset=guitar7\n"),
    ("guitar8", "[Instrument]\nPreset=guitar8\n"),
    ("bass4", "[Instrument]\nPreset=bass4\n"),
    ("bass5", "[Instrument]\nPreset=bass5\n"),
    ("bass6", "[Instrument]\nPreset=bass6\n"),
    ("ukulele", "[Instrument]\nPreset=ukulele\n"),
]


class ChoicesSession(Session):
    """A session whose kelvaro.conf is written before the program starts."""

    choices = ""

    def start_program(self):
        if self.choices:
            folder = os.path.join(self.config_home, "Kelvaro")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "kelvaro.conf"), "w") as f:
                f.write(self.choices)
        super().start_program()


def drill_info(s, shot):
    ks.click_start(s)
    window = ks.wait_for_window(s, shot.title("info"))
    s.xdotool("mousemove", 0, 0)
    s.wait_until_settled(window)
    shoot_window(s, shot.path("drill-info"))


SHOTS = [
    (None, explorer),
    (drills.settings(drills.NAME_NOTE), name_note),
    (factory(drills.SHOW_NOTE), show_note),
    (drills.settings(drills.WRITE_NOTE), write_note),
    (factory(drills.FLASH), flash),
    (factory(drills.VISUALIZE), visualize),
    (drills.settings(drills.SHOW_NOTE, show_info=True), drill_info),
    (None, preferences),
    (drills.settings(drills.NAME_NOTE), progress),
    (drills.settings(drills.NAME_NOTE), summary),
] + [(factory(drills.SHOW_NOTE), instrument_shot(name), choices) for name, choices in INSTRUMENTS]


def language_env(language):
    env = {name: "" for name in LANGUAGE_VARIABLES}
    env["LANG"] = LOCALES[language]
    return env


def maximise(s):
    before = s.client_size()
    s.xdotool("key", "F11")
    wait_for(lambda: s.client_size() != before, what="the window to maximise")
    s.wait_until_settled(s.window)
    width, height = s.client_size()
    return max(1.0, min(width / DESIGN[0], height / DESIGN[1]))


def main(argv):
    if len(argv) < 3:
        print(f"usage: {argv[0]} PROGRAM OUTPUT_FOLDER [NAME...]", file=sys.stderr)
        return 2
    os.makedirs(argv[2], exist_ok=True)
    wanted = set(argv[3:])
    for language in ("en", "de"):
        for large in (False, True):
            for settings, take, *choices in SHOTS:
                if wanted and take.__name__ not in wanted:
                    continue
                shot = Shot(argv[2], language, large)
                extra = {"screen": LARGE_SCREEN} if large else {}

                class Chosen(ChoicesSession):
                    pass
                Chosen.choices = choices[0] if choices else ""
                with Chosen(argv[1], settings=settings, extra_env=language_env(language),
                            **extra) as s:
                    s.xdotool("mousemove", 0, 0)  # no hover effects unless a shot wants them
                    if large:
                        shot.scale = maximise(s)
                        scaled(s, shot.scale)
                    take(s, shot)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
