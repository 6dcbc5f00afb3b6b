"""Runs the real program on a private X server and drives it like a user.

A Session starts Xvfb on a display of its own, openbox as the window
manager, and the program with an empty settings folder; it finds the main
window, reads its geometry, takes screenshots, reads pixel colours and sends
pointer events through xdotool. Every process it starts is ended when the
session closes, also when a test fails, and dies with this process should
it be killed. Standard library only.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from x11_client import X11Client

SCREEN = (1280, 800)
BORDER = 1  # the main window's own frame around its client area
COMMAND_TIMEOUT = 30  # seconds for any one helper command


class E2EError(AssertionError):
    pass


def wait_for(predicate, timeout=30.0, what="a condition", interval=0.05):
    """Polls predicate until it returns something true; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise E2EError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def _die_with_parent():
    # Children get SIGTERM when the test process dies, however it dies.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _run(args, env, timeout=COMMAND_TIMEOUT, check=True):
    result = subprocess.run(args, env=env, capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise E2EError(f"{args[0]} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
    return result.stdout


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __eq__(self, other):
        return (self.x, self.y, self.width, self.height) == (other.x, other.y, other.width, other.height)

    def __repr__(self):
        return f"Rect({self.x}, {self.y}, {self.width} x {self.height})"


class Image:
    """A screenshot as RGB triples, read from ImageMagick's PPM output."""

    def __init__(self, ppm):
        fields, pos = [], 0
        while len(fields) < 4:  # magic, width, height, maximum value
            while ppm[pos : pos + 1].isspace():
                pos += 1
            if ppm[pos : pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end : end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise E2EError(f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self._pixels = ppm[pos + 1 :]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise E2EError(f"pixel ({x}, {y}) lies outside the screen")
        i = 3 * (y * self.width + x)
        return tuple(self._pixels[i : i + 3])


def settings_lines(path):
    """The lines of a settings file, checked for the program's own form:
    twenty lines, each ended by CR LF."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n"):
        raise E2EError(f"the settings file does not end with CR LF: {data[-20:]!r}")
    lines = data[:-2].split(b"\r\n")
    if len(lines) != 20 or any(b"\r" in l or b"\n" in l for l in lines):
        raise E2EError(f"the settings file is not twenty CR LF lines: {data!r}")
    return [l.decode("ascii") for l in lines]


class Session:
    def __init__(self, program, screen=SCREEN, extra_env=None, window_name="Kelvaro",
                 settings=None):
        """settings: twenty values written as the settings file before the
        program starts; None starts with an empty settings folder."""
        self.program = os.path.abspath(program)
        self.screen = screen
        self.extra_env = extra_env or {}
        self.window_name = window_name
        self.initial_settings = settings
        self._processes = []
        self._x = None
        self.app = None
        self.window = None

    # -- life cycle ---------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        self.tmp = tempfile.mkdtemp(prefix="kelvaro-e2e-")
        self.config_home = os.path.join(self.tmp, "config")
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(self.config_home)
        os.mkdir(runtime, 0o700)
        if self.initial_settings is not None:
            self.write_settings(self.initial_settings)
        self._start_x()
        self.env = self._base_env(runtime)
        self._start_window_manager()
        self.start_program()

    def close(self):
        if self._x:
            self._x.close()
            self._x = None
        for process in reversed(self._processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        if getattr(self, "tmp", None):
            shutil.rmtree(self.tmp, ignore_errors=True)
            self.tmp = None

    def _spawn(self, args, env=None, **kwargs):
        process = subprocess.Popen(args, env=env, preexec_fn=_die_with_parent, **kwargs)
        self._processes.append(process)
        return process

    def _start_x(self):
        # Xvfb picks a free display itself and writes its number to the pipe
        # once it accepts clients: no guessing, no race with other servers.
        read_end, write_end = os.pipe()
        width, height = self.screen
        self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        # The number and its newline may come in two writes; closing the pipe
        # before the newline arrives would kill the server.
        text = b""
        deadline = time.monotonic() + COMMAND_TIMEOUT
        while not text.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 1.0)
            chunk = os.read(read_end, 16) if ready else b""
            if ready and not chunk:
                break  # the server ended
            text += chunk
        os.close(read_end)
        number = text.decode().strip()
        if not number.isdigit():
            raise E2EError("Xvfb did not start")
        self.display = f":{number}"

    def _base_env(self, runtime):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "WAYLAND_")) and k != "XDG_CONFIG_HOME"}
        # The practice history goes to the session's own folder, never to
        # the user's: a test that reads it back names its folder in
        # KELVARO_E2E_DATA_HOME.
        data_home = os.environ.get("KELVARO_E2E_DATA_HOME") or os.path.join(self.tmp, "data")
        env.update(DISPLAY=self.display, XDG_CONFIG_HOME=self.config_home,
                   XDG_DATA_HOME=data_home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        return env

    def _start_window_manager(self):
        with open(os.path.join(self.tmp, "openbox.log"), "wb") as log:
            self._spawn(["openbox", "--sm-disable"], env=self.env, stdout=log,
                        stderr=subprocess.STDOUT)
        def managed():
            if self._processes[-1].poll() is not None:
                raise E2EError(f"openbox ended: {self._read('openbox.log')}")
            out = _run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env, check=False)
            return b"window id" in out

        try:
            wait_for(managed, what="openbox to manage the screen")
        except E2EError as e:
            raise E2EError(f"{e}\n{self._read('openbox.log')}") from None

    def start_program(self):
        env = dict(self.env, **self.extra_env)
        self.log_path = os.path.join(self.tmp, "program.log")
        log = open(self.log_path, "wb")
        self.app = self._spawn([self.program], env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        self.window = wait_for(self._find_window, timeout=60, what="the main window")
        self.wait_until_settled(self.window)

    def wait_until_settled(self, window, timeout=60):
        """Waits until the window manager has taken the window in (WM_STATE set)
        and its bounds have stopped changing: a window that is still being
        placed when a test reads its geometry makes every later position wrong."""
        def managed():
            out = _run(["xprop", "-id", window, "WM_STATE"], self.env, check=False)
            return b"window state" in out

        wait_for(managed, timeout=timeout, what="the window manager to manage the window")
        last = [None, 0]

        def stable():
            g = self.window_geometry(window)
            last[1] = last[1] + 1 if last[0] is not None and g == last[0] else 0
            last[0] = g
            return last[1] >= 3

        wait_for(stable, timeout=timeout, what="the window to keep still", interval=0.1)

    @property
    def settings_path(self):
        return os.path.join(self.config_home, "Kelvaro", "settings.ini")

    def write_settings(self, values):
        if len(values) != 20:
            raise E2EError(f"a settings file has twenty lines, not {len(values)}")
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        with open(self.settings_path, "wb") as f:
            f.write(b"".join(str(v).encode("ascii") + b"\r\n" for v in values))

    def settings(self):
        return settings_lines(self.settings_path)

    def _read(self, name):
        try:
            with open(os.path.join(self.tmp, name), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def program_log(self):
        return self._read("program.log")

    def _find_window(self):
        if self.app.poll() is not None:
            raise E2EError(f"the program ended with {self.app.returncode}:\n{self.program_log()}")
        out = _run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                    "--name", f"^{self.window_name}$"], self.env, check=False)
        ids = out.split()
        return ids[0].decode() if ids else None

    def wait_for_exit(self, timeout=60):
        try:
            return self.app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("the program did not end") from None

    # -- reading ------------------------------------------------------------

    def geometry(self):
        """The main window's outer bounds in screen pixels."""
        return self.window_geometry(self.window)

    def window_geometry(self, window):
        """A window's own bounds on the screen, without the window manager's
        decorations (xdotool's geometry of a decorated window is off by them)."""
        out = _run(["xwininfo", "-id", window], self.env).decode()
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return Rect(int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                    int(values["Width"]), int(values["Height"]))

    def find_windows(self, name):
        """Visible windows of the program whose title is name."""
        if self.app.poll() is not None:
            raise E2EError(f"the program ended with {self.app.returncode}:\n{self.program_log()}")
        out = _run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.app.pid),
                    "--name", f"^{name}$"], self.env, check=False)
        return [i.decode() for i in out.split()]

    @property
    def x(self):
        """A direct connection to the display for quick readings."""
        if self._x is None:
            self._x = X11Client(self.display)
        return self._x

    def area_at_client(self, x, y, width, height):
        """The pixels of a rectangle of the client area, read in one go."""
        sx, sy = self.client_to_screen(x, y)
        return self.x.area(sx, sy, width, height)

    def client_to_screen(self, x, y):
        g = self.geometry()
        return g.x + BORDER + x, g.y + BORDER + y

    def client_size(self):
        g = self.geometry()
        return g.width - 2 * BORDER, g.height - 2 * BORDER

    def screenshot(self, path=None):
        """The whole screen; also saved as a PNG when a path is given."""
        ppm = _run(["import", "-window", "root", "-depth", "8", "ppm:-"], self.env)
        if path:
            _run(["import", "-window", "root", path], self.env)
        return Image(ppm)

    def pixel_at_client(self, x, y):
        return self.screenshot().pixel(*self.client_to_screen(x, y))

    # -- pointer ------------------------------------------------------------

    def run_x(self, args, check=True):
        """Runs an X client against this session's display; returns its output."""
        return _run(args, self.env, check=check)

    def xdotool(self, *args):
        _run(["xdotool", *map(str, args)], self.env)

    def click_client(self, x, y, button=1):
        self.xdotool("mousemove", *self.client_to_screen(x, y))
        self.xdotool("click", button)

    def press_client(self, x, y, button=1):
        """Holds a button down at client (x, y); move_pressed and release follow.

        A drag begins only once the pointer has travelled the drag distance
        with the button held (a click never moves the window); from there the
        window keeps the pressed point under the pointer."""
        self._pressed = self.client_to_screen(x, y)
        self.xdotool("mousemove", *self._pressed)
        self.xdotool("mousedown", button)

    def move_pressed(self, dx, dy, until, what="the drag to take effect"):
        """Moves the held pointer to (dx, dy) from where it was pressed, nudging
        it there until `until()` holds: the window manager takes a moment to
        take over the pointer after the program asks it to move or resize."""
        sx, sy = self._pressed
        steps = 8
        for i in range(1, steps + 1):
            self.xdotool("mousemove", sx + dx * i // steps, sy + dy * i // steps)
        nudge = [0]

        def arrived():
            nudge[0] ^= 1
            self.xdotool("mousemove", sx + dx + nudge[0], sy + dy)
            self.xdotool("mousemove", sx + dx, sy + dy)
            return until()

        return wait_for(arrived, timeout=60, what=what, interval=0.1)

    def release(self, button=1):
        self.xdotool("mouseup", button)

    def drag_client(self, x, y, dx, dy, until, what="the drag to take effect"):
        self.press_client(x, y)
        try:
            self.move_pressed(dx, dy, until, what)
        finally:
            self.release()
