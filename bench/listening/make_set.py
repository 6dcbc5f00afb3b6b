#!/usr/bin/env python3
"""Renders the listening benchmark's set into a scratch folder.

Guitar and bass notes are rendered from Debian soundfonts the program does
not play, with the fluidsynth command (and timidity for freepats), then mixed
with noise, hum or a ringing note by sox and this script. Everything is
cached by content under OUT/cache, so a second run only writes the truth
file. The truth file (OUT/truth.tsv) lists every file and its notes:

  F <path> <instrument> <condition> <soundfont> <program>
  N <onset ms> <midi> <string> <fret> <velocity> <length ms> <scored 0|1>
  I <from ms> <until ms>      the program's own sound: the listener ignores it

Paths are relative to OUT. A note's onset is its note-on in the MIDI file;
the renderers start the sample there.

Usage: make_set.py OUT [--set quick|full] [--soundfonts a,b] [--jobs N] [--notes-only]
"""

import argparse
import array
import concurrent.futures
import hashlib
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 48000
# Bumped whenever a render or a mix would come out differently.
RECIPE = "3"

# Soundfonts other than the program's own (FluidR3Mono_GM.sf3, the first one
# src/audio/SoundfontLocator finds).
SOUNDFONTS = {
    "musescore": ("fluidsynth", "/usr/share/sounds/sf3/MuseScore_General_Full.sf3"),
    "timgm6mb": ("fluidsynth", "/usr/share/sounds/sf2/TimGM6mb.sf2"),
    "fluidr3": ("fluidsynth", "/usr/share/sounds/sf2/FluidR3_GM.sf2"),
    "freepats": ("timidity", "/etc/timidity/freepats.cfg"),
}
OWN_SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"

# General MIDI programs, counted from 0 (the GM list counts from 1).
GUITAR_PROGRAMS = {24: "nylon", 25: "steel", 26: "jazz", 27: "clean", 29: "overdrive",
                   30: "distortion"}
BASS_PROGRAMS = {32: "acoustic-bass", 33: "finger-bass"}

# Open strings, sounding MIDI, lowest first, under the names of the
# program's presets: the scorer listens with the preset's range.
TUNINGS = {
    "guitar": [40, 45, 50, 55, 59, 64],
    "guitar-drop-d": [38, 45, 50, 55, 59, 64],
    "bass5": [23, 28, 33, 38, 43],
}
LAST_FRET = 22


# ---------------------------------------------------------------- MIDI ----

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def midi_file(notes, programs, end_ms):
    """A one-track MIDI file at one tick a millisecond. notes: (onset ms,
    length ms, midi, velocity, channel); programs: channel -> program."""
    events = []
    for channel, program in programs.items():
        events.append((0, 0, bytes([0xC0 | channel, program])))
    for onset, length, midi, velocity, channel in notes:
        events.append((onset + length, 1, bytes([0x80 | channel, midi, 0])))
        events.append((onset, 2, bytes([0x90 | channel, midi, velocity])))
    # A controller nobody listens to keeps the renderers going until the
    # tails have died away.
    events.append((end_ms, 3, bytes([0xB0, 0x10, 0])))
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray(vlq(0) + b"\xff\x51\x03" + (480000).to_bytes(3, "big"))
    now = 0
    for time, _, data in events:
        track += vlq(time - now) + data
        now = time
    track += vlq(0) + b"\xff\x2f\x00"
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" + struct.pack(">I", len(track))
            + bytes(track))


# --------------------------------------------------------------- audio ----

def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, path
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data


def write_wav(path, samples):
    data = array.array("h", samples)
    if sys.byteorder == "big":
        data.byteswap()
    tmp = "%s.%d.tmp" % (path, os.getpid())
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
    os.replace(tmp, path)


def rms(samples, spans=None):
    total, count = 0.0, 0
    for a, b in spans or [(0, len(samples))]:
        pending = samples[max(0, a):min(len(samples), b)]
        total += math.fsum(x * x for x in pending)
        count += len(pending)
    return math.sqrt(total / count) if count else 0.0


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Cache:
    def __init__(self, root):
        self.root = root
        os.makedirs(os.path.join(root, "cache"), exist_ok=True)

    def path(self, *parts):
        key = hashlib.sha1(repr((RECIPE,) + parts).encode()).hexdigest()[:20]
        return "cache/%s.wav" % key

    def full(self, rel):
        return os.path.join(self.root, rel)


def render_path(cache, soundfont, midi_bytes):
    tool, path = SOUNDFONTS[soundfont]
    return cache.path("render", tool, path, os.path.getsize(path), midi_bytes)


def render_to(out, soundfont, midi_bytes):
    """Renders MIDI with one soundfont into out, mono 16-bit."""
    tool, path = SOUNDFONTS[soundfont] if soundfont in SOUNDFONTS else ("fluidsynth", soundfont)
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "in.mid")
        raw = os.path.join(tmp, "raw.wav")
        with open(mid, "wb") as f:
            f.write(midi_bytes)
        if tool == "fluidsynth":
            # Loading only the samples of the programs used makes no
            # difference to the sound, and spares seconds on a large sf3.
            run(["fluidsynth", "-ni", "-q", "-o", "synth.dynamic-sample-loading=1", "-F", raw,
                 "-r", str(RATE), path, mid])
        else:
            # timidity drops the silence before the first note unless told.
            run(["timidity", "-c", path, "--preserve-silence", "-Ow", "-s", str(RATE), "-o", raw,
                 mid])
        pending = "%s.%d.tmp.wav" % (out, os.getpid())
        run(["sox", "-D", raw, "-b", "16", "-c", "1", "-r", str(RATE), pending])
        os.replace(pending, out)


def render(cache, soundfont, midi_bytes):
    """A render kept in the cache; returns its path."""
    if soundfont in SOUNDFONTS:
        rel = render_path(cache, soundfont, midi_bytes)
    else:
        rel = cache.path("render", "fluidsynth", soundfont, os.path.getsize(soundfont), midi_bytes)
    if not os.path.exists(cache.full(rel)):
        render_to(cache.full(rel), soundfont, midi_bytes)
    return rel


def noise(cache, colour, seconds):
    """sox's white, pink or brown noise, repeatable, at sox's own level."""
    rel = cache.path("noise", colour, seconds)
    out = cache.full(rel)
    if not os.path.exists(out):
        pending = "%s.%d.tmp.wav" % (out, os.getpid())
        run(["sox", "-R", "-n", "-r", str(RATE), "-b", "16", "-c", "1", pending,
             "synth", "%.3f" % seconds, colour + "noise"])
        os.replace(pending, out)
    return read_wav(out)


def hum(count, amplitude):
    """Mains hum at 50 Hz with the harmonics a ground loop adds."""
    period = RATE // 50
    one = [amplitude * (math.sin(2 * math.pi * i / period)
                        + 0.5 * math.sin(2 * math.pi * 2 * i / period)
                        + 0.3 * math.sin(2 * math.pi * 3 * i / period + 0.7)
                        + 0.2 * math.sin(2 * math.pi * 4 * i / period + 1.3)) for i in range(period)]
    return (one * (count // period + 1))[:count]


# ------------------------------------------------------------- the set ----

class Take:
    """One file's notes before rendering: onset, length, midi, velocity,
    string, fret, scored."""

    def __init__(self):
        self.notes = []
        self.end = 500

    def add(self, onset, length, midi, velocity, string, fret, scored=True):
        self.notes.append((onset, length, midi, velocity, string, fret, scored))
        self.end = max(self.end, onset + length)


def frets_of(which):
    return list(range(0, LAST_FRET + 1)) if which == "all" else list(range(0, LAST_FRET + 1, 3))


def plain_take(tuning, string, frets, velocity, length, gap):
    take = Take()
    t = 500
    for fret in frets:
        take.add(t, length, tuning[string] + fret, velocity, string, fret)
        t += length + gap
    return take


def place(tuning, midi, avoid):
    """A string other than avoid, and a fret, that play midi; or None."""
    for s in sorted(range(len(tuning)), key=lambda s: abs(s - avoid)):
        if s != avoid and 0 <= midi - tuning[s] <= LAST_FRET:
            return s, midi - tuning[s]
    return None


def pair_take(tuning, string, frets, interval, same_string, lead_velocity=80, new_velocity=80,
              lead_ms=400):
    """Pairs of notes: a lead, and a new note lead_ms later while the lead
    still rings (on another string it is held on; on the same one it stops
    at the new onset and its release rings)."""
    take = Take()
    t = 500
    for fret in frets:
        new = tuning[string] + fret
        lead = None
        for sign in (-1, 1):
            if same_string:
                f = fret + sign * interval
                if 0 <= f <= LAST_FRET:
                    lead = (string, f)
            else:
                lead = place(tuning, new + sign * interval, string)
            if lead:
                break
        if not lead:
            continue
        lead_length = lead_ms if same_string else lead_ms + 1000
        take.add(t, lead_length, tuning[lead[0]] + lead[1], lead_velocity, lead[0], lead[1], False)
        take.add(t + lead_ms, 1000, new, new_velocity, string, fret)
        t += lead_ms + 2000
    return take


# Where a note of velocity 80 peaks: a guitar played a hand's width from a
# laptop microphone (the level the threshold's default was set for).
REFERENCE_PEAK_DBFS = -25.0


GAINS = {}  # per process: (soundfont, program, family) -> gain


def level_gain(cache, soundfont, program, tuning):
    """The gain that brings the voice's velocity-80 notes to the reference
    peak (the median over the open strings and frets 5 and 12), so that
    soundfonts and voices meet the listener at one level and velocity alone
    makes a note quiet or loud."""
    notes, t = [], 500
    for open_midi in tuning:
        for fret in (0, 5, 12):
            notes.append((t, 1000, open_midi + fret, 80, 0))
            t += 2000
    rel = render(cache, soundfont, midi_file(notes, {0: program}, t + 500))
    signal = read_wav(cache.full(rel))
    peaks = sorted(max((abs(x) for x in signal[o * RATE // 1000:(o + 1000) * RATE // 1000]),
                       default=0) for o, *_ in notes)
    peak = peaks[len(peaks) // 2] or 1
    return db(REFERENCE_PEAK_DBFS) * 32768 / peak


def take_files(cache, take, soundfont, program, gain):
    """Renders a take at the voice's gain: strings on their own channels
    (never the drums')."""
    channels = {}
    notes = []
    for onset, length, midi, velocity, string, _, _ in take.notes:
        channel = channels.setdefault(string, len(channels))
        notes.append((onset, length, midi, velocity, channel))
    data = midi_file(notes, {c: program for c in channels.values()}, take.end + 1500)
    rel = cache.path("gain", render_path(cache, soundfont, data), round(gain, 4))
    out = cache.full(rel)
    if not os.path.exists(out):
        # The render at the soundfont's own level is not kept: the full set
        # is large enough.
        with tempfile.TemporaryDirectory() as tmp:
            raw = os.path.join(tmp, "raw.wav")
            render_to(raw, soundfont, data)
            pending = "%s.%d.tmp.wav" % (out, os.getpid())
            run(["sox", "-D", raw, pending, "vol", "%.6f" % gain])
            os.replace(pending, out)
    return rel


def note_spans(take):
    return [(int(o * RATE / 1000), int((o + min(length, 1000)) * RATE / 1000))
            for o, length, *_ in take.notes]


def mixed(cache, clean_rel, take, condition):
    """The clean render with noise or hum added at a level under the notes'
    RMS (over each note's first second, or its length when shorter)."""
    if condition == "clean":
        return clean_rel
    rel = cache.path("mix", clean_rel, condition)
    out = cache.full(rel)
    if os.path.exists(out):
        return rel
    signal = read_wav(cache.full(clean_rel))
    level = rms(signal, note_spans(take))
    kind, snr = {"white20": ("white", 20), "white10": ("white", 10), "pink": ("pink", 10),
                 "hum": ("hum", 10)}[condition]
    seconds = len(signal) / RATE
    if kind == "hum":
        extra_rel = cache.path("hum", len(signal))
        if not os.path.exists(cache.full(extra_rel)):
            write_wav(cache.full(extra_rel), [int(round(x)) for x in hum(len(signal), 8000.0)])
        extra = read_wav(cache.full(extra_rel))
    else:
        extra = noise(cache, kind, seconds)
        extra_rel = cache.path("noise", kind, seconds)
    gain = level / 10 ** (snr / 20) / rms(extra)
    pending = "%s.%d.tmp.wav" % (out, os.getpid())
    run(["sox", "-D", "-m", "-v", "1", cache.full(clean_rel), "-v", "%.6f" % gain,
         cache.full(extra_rel), pending, "trim", "0", "%ds" % len(signal)])
    os.replace(pending, out)
    return rel


def note_jobs(args):
    """Every note file of the set: (instrument, condition, soundfont,
    program, take)."""
    quick = args.set == "quick"
    jobs = []
    for soundfont in args.soundfonts:
        for instrument, programs in (("guitar", GUITAR_PROGRAMS), ("guitar-drop-d", GUITAR_PROGRAMS),
                                     ("bass5", BASS_PROGRAMS)):
            tuning = TUNINGS[instrument]
            # Drop D differs from standard tuning only on its lowest string.
            strings = [0] if instrument == "guitar-drop-d" else range(len(tuning))
            for program in programs:
                for s in strings:
                    frets = frets_of("third" if quick else "all")
                    base = plain_take(tuning, s, frets, 80, 1000, 1000)
                    for condition in ("clean", "white20", "white10", "hum", "pink"):
                        jobs.append((instrument, condition, soundfont, program, base, s))
                    vfrets = frets[::2] if quick else frets_of("third")
                    for velocity in (40, 80, 120):
                        for length in (150, 1000, 3000):
                            take = plain_take(tuning, s, vfrets, velocity, length, 1000)
                            jobs.append((instrument, "v%d-%dms" % (velocity, length), soundfont,
                                         program, take, s))
                    for interval, name in ((7, "fifth"), (12, "octave")):
                        for same in (False, True):
                            take = pair_take(tuning, s, frets, interval, same)
                            jobs.append((instrument, "legato-%s-%s" % (name, "same" if same else "other"),
                                         soundfont, program, take, s))
                    for same in (False, True):
                        take = pair_take(tuning, s, frets, 2, same, 120, 40, 300)
                        jobs.append((instrument, "quiet-after-loud-%s" % ("same" if same else "other"),
                                     soundfont, program, take, s))
    return jobs


def make_note_file(root, job):
    cache = Cache(root)
    instrument, condition, soundfont, program, take, s = job
    family = "bass5" if instrument == "bass5" else "guitar"
    key = (soundfont, program, family)
    if key not in GAINS:
        GAINS[key] = level_gain(cache, soundfont, program, TUNINGS[family])
    gain = GAINS[key]
    clean = take_files(cache, take, soundfont, program, gain)
    rel = mixed(cache, clean, take, condition if condition in
                ("white20", "white10", "hum", "pink") else "clean")
    return truth_lines(rel, instrument, condition, soundfont, program, take)


def truth_lines(rel, instrument, condition, soundfont, program, take):
    """A file's lines of truth.tsv; strings are counted from the highest."""
    lines = ["F\t%s\t%s\t%s\t%s\t%d" % (rel, instrument, condition, soundfont, program)]
    tuning = TUNINGS[instrument]
    for onset, length, midi, velocity, string, fret, scored in sorted(take.notes):
        lines.append("N\t%d\t%d\t%d\t%d\t%d\t%d\t%d" % (onset, midi, len(tuning) - string,
                                                       fret, velocity, length, int(scored)))
    return lines


# ------------------------------------------------------ no-note files ----

def db(x):
    return 10 ** (x / 20)


def scaled_noise(cache, colour, seconds, dbfs):
    n = noise(cache, colour, seconds)
    g = db(dbfs) * 32768 / rms(n)
    return [max(-32768, min(32767, int(round(g * x)))) for x in n]


def no_note_files(root, args):
    """Pink noise at -40 dBFS, room noise, a metronome, speech and the
    program's own playback: a minute each in the quick set, ten in the full
    one (where a rate of 0.1 a minute can show)."""
    cache = Cache(root)
    seconds = 60 if args.set == "quick" else 600
    count = RATE * seconds
    lines = []

    def emit(name, make, ignore=()):
        rel = cache.path("nonote", name, seconds)
        out = cache.full(rel)
        if not os.path.exists(out):
            write_wav(out, make())
        lines.append("F\t%s\tguitar\tno-note-%s\t-\t-1" % (rel, name))
        for a, b in ignore:
            lines.append("I\t%d\t%d" % (a, b))

    emit("pink-40dBFS", lambda: scaled_noise(cache, "pink", seconds, -40))

    def room():
        brown = scaled_noise(cache, "brown", seconds, -48)
        pink = noise(cache, "pink", seconds)
        g = db(-58) * 32768 / rms(pink)
        h = hum(count, db(-60) * 32768 / 0.66)
        return [max(-32768, min(32767, int(round(a + g * b + c)))) for a, b, c in zip(brown, pink, h)]

    emit("room", room)

    def metronome():
        # 100 beats a minute, the first of four accented: a short decaying
        # wood-block-like click over a quiet room.
        out = scaled_noise(cache, "pink", seconds, -65)
        beat = RATE * 60 // 100
        for k, start in enumerate(range(RATE // 2, count - RATE // 10, beat)):
            f = 2500.0 if k % 4 == 0 else 1800.0
            amp = db(-10 if k % 4 == 0 else -14) * 32767
            for i in range(RATE * 15 // 1000):
                v = amp * math.exp(-i / (RATE * 0.002)) * math.sin(2 * math.pi * f * i / RATE)
                out[start + i] = max(-32768, min(32767, int(out[start + i] + v)))
        return out

    emit("metronome", metronome)

    def speech():
        texts = [("en", "Let me show you where the notes are on the neck. Play the fifth fret on "
                        "the low string, then the open A. Good, now try it again a little slower."),
                 ("de", "Das war fast richtig, aber die Saite war etwas zu tief gestimmt. Noch "
                        "einmal bitte, und diesmal etwas lauter."),
                 ("es", "Ahora toca la nota en el séptimo traste de la tercera cuerda y escucha "
                        "con atención."),
                 ("en+f3", "Can you hear the difference between those two notes? One is a "
                           "semitone higher than the other."),
                 ("en+m7", "Hold on, the phone is ringing. I will be right back, keep practising.")]
        parts = []
        with tempfile.TemporaryDirectory() as tmp:
            for i, (voice, text) in enumerate(texts):
                raw = os.path.join(tmp, "s%d.wav" % i)
                run(["espeak-ng", "-v", voice, "-w", raw, text])
                conv = os.path.join(tmp, "c%d.wav" % i)
                run(["sox", raw, "-r", str(RATE), "-b", "16", "-c", "1", conv, "gain", "-n", "-12",
                     "pad", "0", "0.6"])
                parts.extend(read_wav(conv))
        out = []
        while len(out) < count:
            out.extend(parts)
        room_noise = scaled_noise(cache, "pink", seconds, -65)
        return [max(-32768, min(32767, a + b)) for a, b in zip(out[:count], room_noise)]

    emit("speech", speech)

    # The program's own notes as the microphone hears them: rendered from
    # the program's soundfont, reaching the microphone LATENCY ms after the
    # output plays them, with the room's echo. The listener ignores its
    # input from each note's start until the output stream closes (when the
    # voice has fallen silent) plus the echo allowance the input adds.
    rng = random.Random(7)
    notes, ignore = [], []
    t = 500
    tuning = TUNINGS["guitar"]
    while t < (seconds - 4) * 1000:
        s = rng.randrange(len(tuning))
        midi = tuning[s] + rng.randrange(LAST_FRET + 1)
        notes.append((t, 1000, midi, 90, 0))
        t += 3500
    own_midi = midi_file(notes, {0: 24}, seconds * 1000)
    own_rel = render(cache, OWN_SOUNDFONT, own_midi)
    signal = read_wav(cache.full(own_rel))[:count]
    voice_end = silent_end(signal, [n[0] for n in notes])
    for (onset, *_), end in zip(notes, voice_end):
        ignore.append((onset, end + 120))

    def own():
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "echo.wav")
            # 30 ms from the speaker's buffer and the air; a small room's echo.
            run(["sox", cache.full(own_rel), out, "pad", "0.030", "0", "reverb", "40", "50", "60",
                 "trim", "0", str(seconds)])
            heard = read_wav(out)
        room_noise = scaled_noise(cache, "pink", seconds, -65)
        return [max(-32768, min(32767, a + b)) for a, b in zip(heard, room_noise)]

    emit("own-playback", own, ignore)
    return lines


def silent_end(signal, onsets, floor_db=-90):
    """When the output would close for each note: the stream stays open
    until the voice's sound has fallen under floor_db."""
    floor = db(floor_db) * 32768
    ends = []
    hop = RATE // 100
    for k, onset in enumerate(onsets):
        start = onset * RATE // 1000
        stop = onsets[k + 1] * RATE // 1000 if k + 1 < len(onsets) else len(signal)
        end = start
        for i in range(start, stop, hop):
            if rms(signal, [(i, i + hop)]) > floor:
                end = i + hop
        ends.append(end * 1000 // RATE)
    return ends


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--set", choices=("quick", "full"), default="quick")
    parser.add_argument("--soundfonts", default=None,
                        help="comma-separated, of: " + ",".join(SOUNDFONTS) +
                             " (quick: timgm6mb; full: all)")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--notes-only", action="store_true",
                        help="leave out the files without notes (when another folder has them)")
    args = parser.parse_args()
    names = args.soundfonts.split(",") if args.soundfonts else (
        ["timgm6mb"] if args.set == "quick" else list(SOUNDFONTS))
    for name in names:
        if name not in SOUNDFONTS:
            parser.error("unknown soundfont %s" % name)
        if not os.path.exists(SOUNDFONTS[name][1]):
            parser.error("%s is not installed (%s)" % (name, SOUNDFONTS[name][1]))
    for tool in ("fluidsynth", "timidity", "sox", "espeak-ng"):
        if not shutil.which(tool):
            parser.error("%s is not installed" % tool)
    args.soundfonts = names
    os.makedirs(args.out, exist_ok=True)
    root = os.path.abspath(args.out)
    jobs = note_jobs(args)
    lines = ["# listening set: %s, soundfonts %s" % (args.set, ",".join(names))]
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        nonote = None if args.notes_only else pool.submit(no_note_files, root, args)
        for result in pool.map(make_note_file, [root] * len(jobs), jobs, chunksize=4):
            lines.extend(result)
        if nonote:
            lines.extend(nonote.result())
    with open(os.path.join(root, "truth.tsv.tmp"), "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(os.path.join(root, "truth.tsv.tmp"), os.path.join(root, "truth.tsv"))
    files = sum(1 for line in lines if line.startswith("F"))
    notes = sum(1 for line in lines if line.startswith("N"))
    print("%d files, %d notes in %s" % (files, notes, os.path.join(root, "truth.tsv")))


if __name__ == "__main__":
    main()
