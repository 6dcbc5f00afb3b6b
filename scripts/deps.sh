#!/usr/bin/env bash
# Installs what Kelvaro needs to build, run and test, from Debian's packages.
# Does nothing when everything is already there, so running it again is quick.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config python3
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev
    qt6-multimedia-dev libfluidsynth-dev fluidr3mono-gm-soundfont libkissfft-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-liberation fonts-dejavu-core
    xvfb xauth openbox xdotool imagemagick x11-utils
    pulseaudio pulseaudio-utils
    timgm6mb-soundfont # the benchmarks' notes, from a soundfont the program does not play
    at-spi2-core python3-pyatspi dbus
    clang libclang-rt-14-dev
    clang-format clang-tidy # the form gates of scripts/check; clang-tidy brings run-clang-tidy
    appstream desktop-file-utils
    dpkg-dev file
)

missing=()
for pkg in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
