"""The program as an assistive technology sees it: a private D-Bus session
bus and the accessibility bus beside the program, and the main window's
controls found by name in the tree read over AT-SPI.

    python3 accessibility_e2e.py PROGRAM CASE
"""

import os
import re
import signal
import subprocess
import sys
import time

# The AT-SPI bindings come with Debian's Python; another interpreter (a
# version manager's, say) runs this script through that one instead.
SYSTEM_PYTHON = "/usr/bin/python3"
try:
    import gi  # noqa: F401
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    raise

import e2e_runner
from kelvaro_x11 import E2EError, Session, wait_for


class AccessibilitySession(Session):
    """A session with its own D-Bus session bus and AT-SPI bus launcher in
    its runtime folder; the program starts with accessibility switched on
    and this process reads the tree from the same buses."""

    def start_program(self):
        address = f"unix:path={os.path.join(self.env['XDG_RUNTIME_DIR'], 'bus')}"
        read_end, write_end = os.pipe()
        with open(os.path.join(self.tmp, "dbus.log"), "wb") as log:
            self._spawn(["dbus-daemon", "--session", "--nofork", f"--address={address}",
                         f"--print-address={write_end}"],
                        env=self.env, pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as announced:
            if not announced.readline().strip():
                raise E2EError(f"dbus-daemon did not start: {self._read('dbus.log')}")
        self.bus_address = address
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        with open(os.path.join(self.tmp, "atspi.log"), "wb") as log:
            self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                        env=self.env, stdout=log, stderr=subprocess.STDOUT)

        def a11y_bus():
            out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                  "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                 env=self.env, capture_output=True, timeout=10)
            return out.returncode == 0 and b"unix:" in out.stdout

        wait_for(a11y_bus, what="the accessibility bus")
        # This process reads the tree from the same buses.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ["DISPLAY"] = self.display
        self.extra_env = dict(self.extra_env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        super().start_program()

    def close(self):
        marker = getattr(self, "bus_address", None)
        super().close()
        if marker:
            end_processes_on_bus(marker)


def end_processes_on_bus(address):
    """Ends what the buses started on their own (the accessibility bus and
    its registry): every process whose environment names this session's
    private bus, which no other process can."""
    needle = f"DBUS_SESSION_BUS_ADDRESS={address}".encode()
    own = os.getpid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == own:
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if needle not in f.read().split(b"\0"):
                    continue
            os.kill(int(entry), signal.SIGTERM)
        except (OSError, ProcessLookupError):
            continue
    time.sleep(0.2)


def program_root(session):
    """The program's application object in the AT-SPI desktop."""
    import pyatspi

    def registered():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == session.app.pid:
                return app
        return None

    return wait_for(registered, timeout=60, what="the program on the accessibility bus", interval=0.5)


def walk(node, depth=0, limit=12):
    yield node
    if depth >= limit:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1, limit)


def find(root, name, role=None, prefix=False):
    for node in walk(root):
        shown = node.name or ""
        if (shown.startswith(name) if prefix else shown == name) and (role is None or node.getRole() == role):
            return node
    return None


def expect_node(root, name, role=None, prefix=False):
    node = find(root, name, role, prefix)
    if node is None:
        names = sorted({n.name for n in walk(root) if n.name})
        raise E2EError(f"no control named {name!r} in the tree; named ones: {names[:80]}")
    return node


def walk_skipping(node, skip, depth=0, limit=12):
    """walk(), without going into nodes whose name is in skip (the
    fretboard's 150 positions are read one D-Bus call each)."""
    yield node
    if depth >= limit or (node.name or "") in skip:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk_skipping(child, skip, depth + 1, limit)


COUNT_NAME = re.compile(r"^(total questions|remaining questions|correct answers|wrong answers"
                        r"|success rate): (\d+)%?$")


def counts_in(node):
    """{"correct answers": 3, ...}: the numbers of the labels under node
    named like the statistics lines ("correct answers: 3", "success rate:
    75%"); a line without a number is left out."""
    found = {}
    for n in walk_skipping(node, {"Fretboard"}):
        m = COUNT_NAME.match(n.name or "")
        if m:
            found[m.group(1)] = int(m.group(2))
    return found


def top_window(session, title):
    """The program's top-level window of that title in the AT-SPI tree, or
    None."""
    root = program_root(session)
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None and child.name == title:
            return child
    return None


def statistics(session):
    """The numbers the main window's statistics panel says."""
    window = wait_for(lambda: top_window(session, "Kelvaro"), what="the main window on the bus")
    return counts_in(window)


def summary_lines(session):
    """The names of the labels in the drill's summary dialog ("Info")."""
    dialog = wait_for(lambda: top_window(session, "Info"), what="the summary on the bus")
    return [n.name for n in walk(dialog) if n.name]


def extents(node):
    import pyatspi

    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    raise E2EError(f"{node.name!r} has no press action")


def controls_by_name(s):
    import pyatspi

    root = program_root(s)
    start = expect_node(root, "Start", pyatspi.ROLE_PUSH_BUTTON, prefix=True)
    fretboard = expect_node(root, "Fretboard")
    position = expect_node(fretboard, "String 3, fret 7", pyatspi.ROLE_PUSH_BUTTON)
    # The note as the staff writes it, with its octave and the clef.
    if position.description != "D5 on the treble clef":
        raise E2EError(f"string 3, fret 7 is described as {position.description!r}, "
                       "not 'D5 on the treble clef'")
    circle_button = expect_node(root, "C sharp or D flat", pyatspi.ROLE_PUSH_BUTTON)
    preferences = expect_node(root, "Preferences", pyatspi.ROLE_PUSH_BUTTON)
    staff = expect_node(root, "Staff")
    # Outside a drill the staff takes a written note.
    if staff.description != "No note is shown. Click a line or a space to write a note.":
        raise E2EError(f"the staff is described as {staff.description!r}")
    for node in (start, circle_button):
        if "Press" not in [node.queryAction().getName(i) for i in range(node.queryAction().nActions)]:
            raise E2EError(f"{node.name!r} cannot be pressed")

    # The position lies on the fretboard where the screen shows it.
    fx, fy, fw, fh = extents(fretboard)
    px, py, pw, ph = extents(position)
    if not (pw > 0 and ph > 0 and fx <= px and px + pw <= fx + fw and fy <= py and py + ph <= fy + fh):
        raise E2EError(f"the position {px, py, pw, ph} lies outside the fretboard {fx, fy, fw, fh}")
    g = s.geometry()
    if not (g.x <= fx and fx + fw <= g.x + g.width and g.y <= fy and fy + fh <= g.y + g.height):
        raise E2EError(f"the fretboard {fx, fy, fw, fh} lies outside the window {g}")

    # Pressing a button over AT-SPI does what a click does.
    press(preferences)
    wait_for(lambda: s.find_windows("Kelvaro Preferences"), what="the preferences to open")


CASES = {
    "controls_by_name": (None, controls_by_name),
}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES, AccessibilitySession))
