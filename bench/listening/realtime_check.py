#!/usr/bin/env python3
"""Plays a few files of a listening set through the real path and scores it
beside the offline run of the same files: the sound module listens to a
private PulseAudio server's source while each file plays into its sink
(bench/audio/sound_path.py --files), and listening_bench scores its answers
by the same rule.

Usage: realtime_check.py SET_DIR BUILD_DIR [--program N] [--strings 6,3,1]
                         [--conditions clean,legato-fifth-other,...]
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("set")
    parser.add_argument("build")
    parser.add_argument("--program", type=int, default=24)
    parser.add_argument("--strings", default="6,3,1")
    parser.add_argument("--conditions", default="clean,legato-fifth-other,legato-octave-same,"
                                                "quiet-after-loud-other")
    args = parser.parse_args()
    scorer = os.path.join(args.build, "bench/listening/listening_bench")
    listing = subprocess.run([scorer, args.set, "--list"], check=True, capture_output=True,
                             text=True).stdout.splitlines()
    strings = {int(s) for s in args.strings.split(",")}
    conditions = set(args.conditions.split(","))
    chosen, soundfont = [], None
    for line in listing:
        path, low, high, instrument, condition, font, program, string = line.split()
        soundfont = soundfont or font
        if (instrument == "guitar" and font == soundfont and int(program) == args.program
                and int(string) in strings and condition in conditions):
            chosen.append("%s %s %s" % (path, low, high))
    if not chosen:
        sys.exit("no file of %s matches" % args.set)
    files = os.path.join(args.set, "realtime-files.txt")
    answers = os.path.join(args.set, "realtime-answers.txt")
    with open(files, "w") as f:
        f.write("\n".join(chosen) + "\n")
    out = subprocess.run([sys.executable, os.path.join(HERE, "..", "audio", "sound_path.py"),
                          "--files", os.path.join(args.build, "bench/audio/sound_path_bench"),
                          os.path.join(args.build, "kelvaro-sound.so"), files],
                         check=True, capture_output=True, text=True).stdout
    with open(answers, "w") as f:
        f.write(out)
    scored = subprocess.run([scorer, args.set, "--no-peer", "--answers", answers], check=True,
                            capture_output=True, text=True).stdout
    section = scored[scored.find("\nchecked against"):].lstrip("\n")
    print("%s (%s, GM program %d, strings %s)" % (section.splitlines()[0], soundfont,
                                                 args.program + 1, args.strings))
    print("\n".join(section.splitlines()[1:]))


if __name__ == "__main__":
    main()
