"""The guitar voice heard through a real sound server: a private PulseAudio
server with a null sink is started beside the program, and what the program
plays is recorded from the sink's monitor and its pitch measured.

    python3 sound_e2e.py PROGRAM CASE
"""

import array
import math
import os
import subprocess
import sys
import time

import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import E2EError, Session, wait_for

RATE = 48000
SHOW_NOTE = 1


class SoundSession(Session):
    """A session whose runtime folder holds a PulseAudio server with one
    null sink, "test", which the program finds as its default output."""

    def start_program(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        with open(os.path.join(self.tmp, "pulseaudio.log"), "wb") as log:
            self._spawn(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                         "--load=module-native-protocol-unix",
                         "--load=module-null-sink sink_name=test", "--log-target=stderr"],
                        env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.pulse = self._processes[-1]

        def serving():
            if self.pulse.poll() is not None:
                raise E2EError(f"pulseaudio ended: {self._read('pulseaudio.log')}")
            return subprocess.run(["pactl", "info"], env=self.env, capture_output=True,
                                  timeout=10).returncode == 0

        wait_for(serving, what="the sound server")
        super().start_program()

    def record(self, seconds, during):
        """Raw 16-bit mono samples of the sink while during() runs and for
        seconds after it started."""
        path = os.path.join(self.tmp, "heard.raw")
        with open(path, "wb") as out:
            parec = self._spawn(["parec", "--latency-msec=10", "-d", "test.monitor",
                                 "--format=s16le", f"--rate={RATE}", "--channels=1", "--raw"],
                                env=self.env, stdout=out)
            time.sleep(0.5)  # the recording runs before the note starts
            during()
            time.sleep(seconds)
            parec.terminate()
            parec.wait(timeout=10)
        samples = array.array("h")
        with open(path, "rb") as f:
            samples.frombytes(f.read())
        return samples


def fundamental(samples):
    """The pitch in Hz of the loudest part of a recording, by normalised
    autocorrelation: the strongest lag within the guitar's range, then the
    peak near four periods on, with parabolic interpolation, for a period
    measured over four cycles."""
    block = RATE // 50
    loudest = max(range(0, len(samples) - block, block),
                  key=lambda i: sum(abs(v) for v in samples[i:i + block]))
    start = loudest + RATE // 20  # past the pluck
    window = [v / 32768.0 for v in samples[start:start + RATE * 2 // 5]]
    expect(len(window) == RATE * 2 // 5, "the recording ends before the note does")
    n = len(window) // 2
    energy = sum(v * v for v in window[:n])
    expect(energy > 1e-4, f"the recording is silent (energy {energy})")


    # Each lag normalised by the energy of both stretches it compares, so
    # the note's decay does not pull the peak towards shorter lags.
    def r(lag):
        pairs = range(0, n, 2)
        product = sum(window[i] * window[i + lag] for i in pairs)
        later = sum(window[i + lag] ** 2 for i in pairs)
        earlier = sum(window[i] ** 2 for i in pairs)
        return product / math.sqrt(earlier * later)

    coarse = max(range(RATE // 400, RATE // 60), key=r)
    cycles = 4
    near = range(cycles * coarse - 4, cycles * coarse + 5)
    best = max(near, key=r)
    a, b, c = r(best - 1), r(best), r(best + 1)
    shift = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c else 0.0
    return RATE * cycles / (best + shift)


def cents(f, reference):
    return 1200 * math.log2(f / reference)


def case_click_plays_the_position(s):
    # Hover first, as a user does: the staff shows the note under the pointer.
    x, y = ks.fret_centre(6, 5)
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "A1") >= 20, what="A1 on the staff (string 6, fret 5)")
    samples = s.record(2.0, lambda: s.click_client(x, y))
    f = fundamental(samples)
    print(f"heard {f:.2f} Hz for string 6, fret 5")
    expect(abs(cents(f, 110.0)) <= 5, f"string 6, fret 5 sounded at {f:.2f} Hz, not A2 (110 Hz)")


def settings():
    lines = ["classical", "123456", "2", "3", str(SHOW_NOTE), "0", "4"] + ["0"] * 5 + ["-1"] * 8
    return lines


CASES = {
    "click_plays_the_position": (settings(), case_click_plays_the_position),
}

if __name__ == "__main__":
    sys.exit(e2e_runner.run(sys.argv, CASES, session_class=SoundSession))
