"""A direct connection to an X server through libX11, for what must be quick:
reading the pixels of a small area many times a second (a verdict is on
screen for half a second), and telling whether the window manager has taken
over the keyboard, which it does while it moves or resizes a window.

Spawning a helper per reading costs tens of milliseconds, far more under
load; one connection answers in about a millisecond. Standard library only.
"""

import ctypes
import ctypes.util

_ZPIXMAP = 2
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_GRAB_SUCCESS = 0
_GRAB_MODE_ASYNC = 1
_CURRENT_TIME = 0


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def _load():
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    lib = ctypes.CDLL(name)
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XGetImage.restype = ctypes.POINTER(_XImage)
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    lib.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_ulong]
    lib.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return lib


class Area:
    """Pixels of a screen rectangle as RGB triples, in the rectangle's own
    coordinates."""

    def __init__(self, x, y, width, height, rows):
        self.x, self.y, self.width, self.height = x, y, width, height
        self._rows = rows

    def pixel(self, x, y):
        return self._rows[y][x]

    def pixels(self):
        for row in self._rows:
            yield from row

    def count(self, predicate):
        return sum(1 for p in self.pixels() if predicate(p))


class X11Client:
    def __init__(self, display):
        self._lib = _load()
        self._display = self._lib.XOpenDisplay(display.encode())
        if not self._display:
            raise OSError(f"cannot open display {display}")
        self._root = self._lib.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            self._lib.XCloseDisplay(self._display)
            self._display = None

    def area(self, x, y, width, height):
        """Reads a rectangle of the screen (24-bit TrueColor, as Xvfb makes it)."""
        image = self._lib.XGetImage(self._display, self._root, x, y, width, height,
                                    _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise OSError(f"cannot read the screen at {x}, {y}, {width} x {height}")
        try:
            im = image.contents
            if im.bits_per_pixel != 32:
                raise OSError(f"unexpected {im.bits_per_pixel} bits per pixel")
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            rows = []
            for row in range(height):
                line = raw[row * im.bytes_per_line : row * im.bytes_per_line + 4 * width]
                # Little-endian 0x00RRGGBB words: blue, green, red, pad.
                rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, 4 * width, 4)])
            return Area(x, y, width, height, rows)
        finally:
            self._lib.XDestroyImage(image)

    def keyboard_grabbed(self):
        """True while another client holds the keyboard: openbox grabs it for
        the length of an interactive move or resize."""
        status = self._lib.XGrabKeyboard(self._display, self._root, 0, _GRAB_MODE_ASYNC,
                                         _GRAB_MODE_ASYNC, _CURRENT_TIME)
        if status == _GRAB_SUCCESS:
            self._lib.XUngrabKeyboard(self._display, _CURRENT_TIME)
        self._lib.XSync(self._display, 0)
        return status != _GRAB_SUCCESS
