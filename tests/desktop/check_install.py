"""Installs the build into a scratch root, as a package would, and checks
that the pieces a desktop relies on are there and agree with each other.

    python3 check_install.py CMAKE BUILD_DIR
"""

import configparser
import os
import struct
import subprocess
import sys
import tempfile

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
DESKTOP_ID = "org.kelvaro.Kelvaro"


def png_header(path):
    """(width, height, colour type) from a PNG's IHDR chunk."""
    with open(path, "rb") as f:
        head = f.read(26)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG")
    width, height = struct.unpack(">II", head[16:24])
    return width, height, head[25]


def check(root):
    usr = os.path.join(root, "usr")
    problems = []
    program = os.path.join(usr, "bin", "kelvaro")
    if not os.access(program, os.X_OK):
        problems.append("bin/kelvaro is missing or not executable")
    # The program finds its sound module at bin/../lib/kelvaro.
    if not os.path.isfile(os.path.join(usr, "lib", "kelvaro", "kelvaro-sound.so")):
        problems.append("lib/kelvaro/kelvaro-sound.so is missing")

    desktop_path = os.path.join(usr, "share", "applications", DESKTOP_ID + ".desktop")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    if not entry.read(desktop_path):
        return problems + [f"no desktop entry {desktop_path}"]
    section = entry["Desktop Entry"]
    command = section.get("Exec", "").split()[0]
    if not os.access(os.path.join(usr, "bin", command), os.X_OK):
        problems.append(f"Exec={command} names no installed program")

    icon = section.get("Icon", "")
    for size in ICON_SIZES:
        path = os.path.join(usr, "share", "icons", "hicolor", f"{size}x{size}", "apps", icon + ".png")
        if not os.path.exists(path):
            problems.append(f"no {size}-pixel icon {path}")
            continue
        width, height, colour_type = png_header(path)
        if (width, height) != (size, size) or colour_type != 6:
            problems.append(f"{path}: {width} x {height}, colour type {colour_type}")

    metainfo = os.path.join(usr, "share", "metainfo", DESKTOP_ID + ".metainfo.xml")
    if not os.path.exists(metainfo):
        problems.append(f"no metainfo {metainfo}")
    # Checks the metainfo against the installed desktop entry and icons.
    tree = subprocess.run(["appstreamcli", "validate-tree", "--no-net", root],
                          capture_output=True, text=True)
    if tree.returncode != 0:
        problems.append("appstreamcli validate-tree:\n" + tree.stdout + tree.stderr)
    return problems


def main(argv):
    cmake, build = argv[1], argv[2]
    with tempfile.TemporaryDirectory(prefix="kelvaro-install-") as root:
        subprocess.run([cmake, "--install", build, "--prefix", "/usr"], check=True,
                       env=dict(os.environ, DESTDIR=root), stdout=subprocess.DEVNULL)
        problems = check(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
