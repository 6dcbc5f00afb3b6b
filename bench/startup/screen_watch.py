"""One connection to an X server through libX11, for timing a window's start:
it hears the window manager map a window at once (no polling), reads a row
of the screen's pixels in about a millisecond, finds the program's own
window inside the window manager's frame and asks the window manager to
maximise it. Standard library only.
"""

import ctypes
import ctypes.util
import select
import time

_DESTROY_NOTIFY, _UNMAP_NOTIFY, _MAP_NOTIFY, _CLIENT_MESSAGE = 17, 18, 19, 33
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_SUBSTRUCTURE_REDIRECT_MASK = 1 << 20
_ZPIXMAP = 2
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_ANY_PROPERTY_TYPE = 0
_NET_WM_STATE_ADD = 1

_Event = ctypes.c_long * 24  # XEvent is a union of 24 longs
_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ]


def _load():
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    c_ulong, c_int, c_uint, c_void_p = ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_void_p
    signatures = {
        "XOpenDisplay": (c_void_p, [ctypes.c_char_p]),
        "XCloseDisplay": (c_int, [c_void_p]),
        "XDefaultRootWindow": (c_ulong, [c_void_p]),
        "XConnectionNumber": (c_int, [c_void_p]),
        "XSelectInput": (c_int, [c_void_p, c_ulong, ctypes.c_long]),
        "XPending": (c_int, [c_void_p]),
        "XNextEvent": (c_int, [c_void_p, ctypes.POINTER(_Event)]),
        "XFlush": (c_int, [c_void_p]),
        "XSync": (c_int, [c_void_p, c_int]),
        "XGetGeometry": (c_int, [c_void_p, c_ulong, ctypes.POINTER(c_ulong), ctypes.POINTER(c_int),
                                 ctypes.POINTER(c_int), ctypes.POINTER(c_uint),
                                 ctypes.POINTER(c_uint), ctypes.POINTER(c_uint),
                                 ctypes.POINTER(c_uint)]),
        "XGetImage": (ctypes.POINTER(_XImage), [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint,
                                                c_ulong, c_int]),
        "XDestroyImage": (c_int, [ctypes.POINTER(_XImage)]),
        "XQueryTree": (c_int, [c_void_p, c_ulong, ctypes.POINTER(c_ulong),
                               ctypes.POINTER(c_ulong), ctypes.POINTER(ctypes.POINTER(c_ulong)),
                               ctypes.POINTER(c_uint)]),
        "XFree": (c_int, [c_void_p]),
        "XInternAtom": (c_ulong, [c_void_p, ctypes.c_char_p, c_int]),
        "XGetWindowProperty": (c_int, [c_void_p, c_ulong, c_ulong, ctypes.c_long, ctypes.c_long,
                                       c_int, c_ulong, ctypes.POINTER(c_ulong),
                                       ctypes.POINTER(c_int), ctypes.POINTER(c_ulong),
                                       ctypes.POINTER(c_ulong),
                                       ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]),
        "XSendEvent": (c_int, [c_void_p, c_ulong, c_int, ctypes.c_long, ctypes.POINTER(_Event)]),
        "XSetErrorHandler": (c_void_p, [_ErrorHandler]),
    }
    for name, (restype, argtypes) in signatures.items():
        getattr(lib, name).restype = restype
        getattr(lib, name).argtypes = argtypes
    return lib


class ScreenWatch:
    def __init__(self, display):
        self._lib = _load()
        # A window that vanishes between two requests is an error the default
        # handler would end this process for; here it only fails the request.
        self._on_error = _ErrorHandler(lambda display, event: 0)
        self._lib.XSetErrorHandler(self._on_error)
        self._display = self._lib.XOpenDisplay(display.encode())
        if not self._display:
            raise OSError(f"cannot open display {display}")
        self._root = self._lib.XDefaultRootWindow(self._display)
        self._fd = self._lib.XConnectionNumber(self._display)
        self._lib.XSelectInput(self._display, self._root, _SUBSTRUCTURE_NOTIFY_MASK)
        self._lib.XSync(self._display, 0)

    def close(self):
        if self._display:
            self._lib.XCloseDisplay(self._display)
            self._display = None

    # -- events -------------------------------------------------------------

    def _next_event(self, deadline):
        """The next event on the root window, or None once deadline passes."""
        while not self._lib.XPending(self._display):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([self._fd], [], [], remaining)
        event = _Event()
        self._lib.XNextEvent(self._display, ctypes.byref(event))
        return event

    def drain(self):
        while self._lib.XPending(self._display):
            self._lib.XNextEvent(self._display, ctypes.byref(_Event()))

    def wait_for_map(self, timeout):
        """The next top-level window the window manager maps (its frame)."""
        deadline = time.monotonic() + timeout
        while (event := self._next_event(deadline)) is not None:
            # XMapEvent: type, serial, send_event, display, event, window, override_redirect
            if (event[0] & 0xFFFFFFFF) == _MAP_NOTIFY and not (event[6] & 0xFFFFFFFF):
                return event[5]
        return None

    def wait_for_unmap(self, timeout):
        deadline = time.monotonic() + timeout
        while (event := self._next_event(deadline)) is not None:
            if (event[0] & 0xFFFFFFFF) in (_UNMAP_NOTIFY, _DESTROY_NOTIFY):
                return True
        return False

    # -- windows ------------------------------------------------------------

    def geometry(self, window):
        """(x, y, width, height) of a top-level window on the screen."""
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        if not self._lib.XGetGeometry(self._display, window, ctypes.byref(root), ctypes.byref(x),
                                      ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                                      ctypes.byref(border), ctypes.byref(depth)):
            raise OSError(f"window {window:#x} is gone")
        return x.value, y.value, width.value, height.value

    def _pid_of(self, window):
        atom = self._lib.XInternAtom(self._display, b"_NET_WM_PID", 0)
        kind, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        status = self._lib.XGetWindowProperty(self._display, window, atom, 0, 1, 0,
                                              _ANY_PROPERTY_TYPE, ctypes.byref(kind),
                                              ctypes.byref(fmt), ctypes.byref(count),
                                              ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data:
            return None
        try:
            if fmt.value != 32 or count.value < 1:
                return None
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
        finally:
            self._lib.XFree(data)

    def client_of(self, frame, pid):
        """The window of process pid in a window manager's frame (or the
        frame itself when the window manager did not frame it)."""
        if self._pid_of(frame) == pid:
            return frame
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self._lib.XQueryTree(self._display, frame, ctypes.byref(root),
                                    ctypes.byref(parent), ctypes.byref(children),
                                    ctypes.byref(count)):
            return None
        try:
            windows = [children[i] for i in range(count.value)]
        finally:
            if children:
                self._lib.XFree(children)
        return next((w for w in windows if self._pid_of(w) == pid), None)

    def maximise(self, client):
        """Asks the window manager to maximise a window (EWMH _NET_WM_STATE)."""
        atom = lambda name: self._lib.XInternAtom(self._display, name, 0)  # noqa: E731
        event = _Event()
        # XClientMessageEvent: type, serial, send_event, display, window,
        # message_type, format, data.l[5]
        event[0], event[4], event[5], event[6] = (_CLIENT_MESSAGE, client,
                                                  atom(b"_NET_WM_STATE"), 32)
        event[7:12] = [_NET_WM_STATE_ADD, atom(b"_NET_WM_STATE_MAXIMIZED_VERT"),
                       atom(b"_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]
        self._lib.XSendEvent(self._display, self._root, 0,
                             _SUBSTRUCTURE_REDIRECT_MASK | _SUBSTRUCTURE_NOTIFY_MASK,
                             ctypes.byref(event))
        self._lib.XFlush(self._display)

    # -- pixels -------------------------------------------------------------

    def row(self, x, y, width):
        """The raw pixels of one row of the screen, for comparing readings."""
        image = self._lib.XGetImage(self._display, self._root, x, y, width, 1, _ALL_PLANES,
                                    _ZPIXMAP)
        if not image:
            raise OSError(f"cannot read the screen at {x}, {y}, {width} x 1")
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line)
        finally:
            self._lib.XDestroyImage(image)
