#!/usr/bin/env python3
"""Writes the built-in spelling table (data/spelling_table.txt).

Line 0 is a free comment; lines 1..150 hold six blocks of 25 cells, the first
block being the low E string (string 6) from fret 0 to 24.  Each cell lists the
natural or single-sharp spelling first, then every other spelling of the same
pitch with one or two accidentals whose natural lies on the string's range,
in ascending staff position.
"""
import sys

LETTERS = "cdefgab"
SEMI = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
SHARP_FIRST = ["c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b"]
OPEN = {1: ("e", 3), 2: ("b", 2), 3: ("g", 2), 4: ("d", 2), 5: ("a", 1), 6: ("e", 1)}
SUFFIX = {-2: "ff", -1: "f", 0: "", 1: "s", 2: "ss"}


def pitch(letter, octave):
    return octave * 12 + SEMI[letter]


def staff(letter, octave):
    return octave * 7 + LETTERS.index(letter)


def cell(string, fret):
    letter, octave = OPEN[string]
    p = pitch(letter, octave) + fret
    lo = staff(letter, octave)
    first = SHARP_FIRST[p % 12]
    spellings = [first[0] + str(p // 12) + first[1:]]
    others = []
    for octv in range(0, 7):
        for let in LETTERS:
            acc = p - pitch(let, octv)
            if acc == 0 or acc not in SUFFIX:
                continue
            name = let + str(octv) + SUFFIX[acc]
            if name == spellings[0] or not lo <= staff(let, octv) <= lo + 14:
                continue
            others.append((staff(let, octv), name))
    return " ".join(spellings + [n for _, n in sorted(others)])


def main():
    lines = ["pocinje od 6-te zice"]
    for block in range(6):
        for fret in range(25):
            lines.append(cell(6 - block, fret))
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
