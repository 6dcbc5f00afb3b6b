"""The set's truth: what make_set.py writes about a take must be what its
MIDI file plays (nothing is rendered here)."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_set  # noqa: E402


def read_midi(data):
    """(ms, status, note, velocity) of every note event of a one-track file."""
    assert data[:4] == b"MThd"
    _, fmt, tracks, division = struct.unpack(">IHHH", data[4:14])
    assert (fmt, tracks, division) == (0, 1, 480)
    pos, end = 22, 22 + struct.unpack(">I", data[18:22])[0]
    now, tempo, events = 0, None, []
    while pos < end:
        delta = 0
        while True:
            b = data[pos]
            pos += 1
            delta = (delta << 7) | (b & 0x7F)
            if b < 0x80:
                break
        now += delta
        status = data[pos]
        if status == 0xFF:
            kind, length = data[pos + 1], data[pos + 2]
            if kind == 0x51:
                tempo = int.from_bytes(data[pos + 3:pos + 6], "big")
            pos += 3 + length
        elif status & 0xF0 == 0xC0:
            pos += 2
        else:
            events.append((now, status, data[pos + 1], data[pos + 2]))
            pos += 3
    # One tick a millisecond: 480 ticks a quarter of 480 ms.
    assert tempo == 480000
    return events


class TakeTest(unittest.TestCase):
    def test_midi_file_plays_the_notes_at_their_milliseconds(self):
        notes = [(500, 1000, 40, 80, 0), (1300, 150, 45, 40, 1), (70000, 3000, 64, 120, 0)]
        events = read_midi(make_set.midi_file(notes, {0: 24, 1: 24}, 75000))
        ons = [(t, s & 0x0F, n, v) for t, s, n, v in events if s & 0xF0 == 0x90]
        offs = [(t, s & 0x0F, n) for t, s, n, v in events if s & 0xF0 == 0x80]
        self.assertEqual(ons, [(500, 0, 40, 80), (1300, 1, 45, 40), (70000, 0, 64, 120)])
        self.assertEqual(sorted(offs), [(1450, 1, 45), (1500, 0, 40), (73000, 0, 64)])

    def test_pairs_ring_a_fifth_or_an_octave_away(self):
        tuning = make_set.TUNINGS["guitar"]
        for interval in (7, 12):
            for same in (False, True):
                take = make_set.pair_take(tuning, 2, range(0, 23, 3), interval, same)
                self.assertTrue(take.notes)
                for lead, new in zip(take.notes[::2], take.notes[1::2]):
                    with self.subTest(interval=interval, same=same, new=new):
                        self.assertFalse(lead[6])
                        self.assertTrue(new[6])
                        self.assertEqual(abs(lead[2] - new[2]), interval)
                        self.assertEqual(lead[4] == new[4], same)
                        # Still ringing: held on, or stopped just at the new onset.
                        self.assertEqual(new[0] - lead[0], 400)
                        self.assertGreaterEqual(lead[0] + lead[1], new[0])
                        self.assertEqual(tuning[lead[4]] + lead[5], lead[2])
                        self.assertTrue(0 <= lead[5] <= make_set.LAST_FRET)

    def test_truth_lines_name_strings_frets_and_onsets(self):
        args = type("Args", (), {"set": "quick", "soundfonts": ["timgm6mb"]})()
        rows = set()
        for instrument, condition, font, program, take, _ in make_set.note_jobs(args):
            if program not in (24, 32) or not condition.startswith(("clean", "legato-fifth")):
                continue
            lines = make_set.truth_lines("x.wav", instrument, condition, font, program, take)
            self.assertEqual(lines[0], "F\tx.wav\t%s\t%s\t%s\t%d" % (instrument, condition,
                                                                        font, program))
            onsets = []
            for line in lines[1:]:
                tag, onset, midi, string, fret, velocity, length, scored = line.split("\t")
                self.assertEqual(tag, "N")
                onsets.append(int(onset))
                rows.add((instrument, condition, int(string), int(midi), int(fret), int(scored)))
            self.assertEqual(onsets, sorted(onsets))
            # A window per note: no two notes start together.
            self.assertEqual(len(set(onsets)), len(onsets))
        self.assertIn(("guitar", "clean", 6, 40, 0, 1), rows)
        self.assertIn(("guitar", "clean", 1, 85, 21, 1), rows)
        self.assertIn(("guitar-drop-d", "clean", 6, 38, 0, 1), rows)
        self.assertIn(("bass5", "clean", 5, 23, 0, 1), rows)
        self.assertIn(("bass5", "clean", 1, 43 + 21, 21, 1), rows)
        # Drop D differs only on its lowest string, so only that one is played.
        self.assertFalse({r for r in rows if r[0] == "guitar-drop-d" and r[1] == "clean"
                          and r[2] != 6})
        # The lead of a legato pair on string 3 (D3 at fret 0 is new) is not scored.
        self.assertIn(("guitar", "legato-fifth-same", 4, 50, 0, 1), rows)
        self.assertIn(("guitar", "legato-fifth-same", 4, 57, 7, 0), rows)


if __name__ == "__main__":
    unittest.main()
