"""The program in the user's language on a real X server: started in a
German environment its windows carry German titles, in Spanish Spanish ones,
and a language without a translation falls back to English.

    python3 language_e2e.py PROGRAM CASE
"""

import functools
import sys

import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import Session

# The preferences dialog's Cancel button in its client area: the tab control
# at (6, 5), the button at (260, 448) on it, 80 x 27.
CANCEL_BUTTON = (6 + 260 + 40, 5 + 448 + 13)

# What Qt reads for the languages of the interface, the first set winning.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def environment(locale):
    env = {name: "" for name in LANGUAGE_VARIABLES}
    env["LANG"] = locale
    return env


def titles_in_language(s, preferences, progress, english=("Kelvaro Preferences",)):
    """Opens the preferences (Ctrl+,) and the progress window (Ctrl+H) from
    the keyboard and finds them by their titles in that language."""
    s.xdotool("windowactivate", "--sync", s.window)
    s.xdotool("key", "--window", s.window, "ctrl+comma")
    dialog = ks.wait_for_window(s, preferences)
    for title in english:
        expect(not s.find_windows(title), f"a window is still titled {title!r}")
    g = s.window_geometry(dialog)
    s.xdotool("mousemove", g.x + CANCEL_BUTTON[0], g.y + CANCEL_BUTTON[1])
    s.xdotool("click", 1)
    ks.wait_for_no_window(s, preferences)
    s.xdotool("windowactivate", "--sync", s.window)
    s.xdotool("key", "--window", s.window, "ctrl+h")
    ks.wait_for_window(s, progress)


def case_german_texts(s):
    titles_in_language(s, "Kelvaro-Einstellungen", "Kelvaro-Fortschritt")


def case_spanish_texts(s):
    titles_in_language(s, "Preferencias de Kelvaro", "Progreso de Kelvaro")


def case_english_fallback(s):
    titles_in_language(s, "Kelvaro Preferences", "Kelvaro Progress", english=())


LOCALES = {"german_texts": "de_DE.UTF-8", "spanish_texts": "es_ES.UTF-8",
           "english_fallback": "fr_FR.UTF-8"}
CASES = {name: (None, globals()[f"case_{name}"]) for name in LOCALES}

if __name__ == "__main__":
    chosen = sys.argv[2] if len(sys.argv) == 3 else None
    session = functools.partial(Session, extra_env=environment(LOCALES.get(chosen, "C")))
    sys.exit(e2e_runner.run(sys.argv, CASES, session_class=session))
