"""The guitar voice heard through a real sound server: a private PulseAudio
server with a null sink is started beside the program, and what the program
plays is recorded from the sink's monitor and its pitch measured.

    python3 sound_e2e.py PROGRAM CASE
"""

import array
import math
import os
import re
import signal
import subprocess
import sys
import time

import accessibility_e2e as a11y
import drill_e2e
import e2e_runner
import kelvaro_screen as ks
from kelvaro_screen import expect
from kelvaro_x11 import E2EError, Session, wait_for

RATE = 48000
SHOW_NOTE = 1


class SoundSession(Session):
    """A session whose runtime folder holds a PulseAudio server with one
    null sink, "test", which the program finds as its default output, and a
    source "mic" that hears whatever the sink plays, its default input."""

    choices = ""  # the second settings file, written before the start

    def start_program(self):
        if self.choices:
            folder = os.path.join(self.config_home, "Kelvaro")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "kelvaro.conf"), "w") as f:
                f.write(self.choices)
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
        # Qt lists no monitor as an input; a source remapped onto it is one.
        for command in (["pactl", "load-module", "module-remap-source", "source_name=mic",
                         "master=test.monitor", "source_properties=device.description=TestMic"],
                        ["pactl", "set-default-source", "mic"]):
            subprocess.run(command, env=self.env, check=True, capture_output=True, timeout=10)
        super().start_program()

    def start_program_only(self):
        """The program again, on the sound server already running."""
        Session.start_program(self)

    def play_note(self, midi):
        """A plucked note of that sounding pitch played into the sink, as a
        guitar in front of a microphone."""
        path = os.path.join(self.tmp, f"note{midi}.wav")
        write_pluck(path, 440.0 * 2 ** ((midi - 69) / 12))
        self._spawn(["paplay", "-d", "test", path], env=self.env)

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


def fundamental(samples, lowest_hz=60, highest_hz=400):
    """The pitch in Hz of the loudest part of a recording, by normalised
    autocorrelation: the strongest lag between highest_hz and lowest_hz (the
    guitar's low strings by default; a bass reaches down to 31 Hz), then the
    peak near four periods on, with parabolic interpolation, for a period
    measured over four cycles."""
    block = RATE // 50
    loudest = max(range(0, len(samples) - block, block),
                  key=lambda i: sum(abs(v) for v in samples[i:i + block]))
    # Past the pluck: a plucked string (and the recorded samples of one)
    # starts a few cents sharp and settles within the first tenths of a
    # second, so the pitch is measured once it has settled.
    start = loudest + RATE * 2 // 5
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

    coarse = max(range(RATE // highest_hz, RATE // lowest_hz), key=r)
    cycles = 4
    near = range(cycles * coarse - 4, cycles * coarse + 5)
    best = max(near, key=r)
    a, b, c = r(best - 1), r(best), r(best + 1)
    shift = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c else 0.0
    return RATE * cycles / (best + shift)


def write_pluck(path, hz, seconds=1.5):
    """A 16-bit mono WAV of a plucked string: harmonics falling off with
    their number, each decaying, the higher ones faster."""
    import wave
    frames = array.array("h")
    for i in range(int(RATE * seconds)):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * k * hz * t) / k * math.exp(-t * (1.5 + k))
                for k in range(1, 7))
        frames.append(int(0.35 * 32767 * v / 1.6))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


def cents(f, reference):
    return 1200 * math.log2(f / reference)


def case_click_plays_the_position(s):
    # Hover first, as a user does: the staff shows the note under the pointer.
    x, y = ks.fret_centre(6, 5)
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "A1") >= 20, what="A1 on the staff (string 6, fret 5)")
    samples = s.record(2.5, lambda: s.click_client(x, y))
    f = fundamental(samples)
    print(f"heard {f:.2f} Hz for string 6, fret 5")
    expect(abs(cents(f, 110.0)) <= 5, f"string 6, fret 5 sounded at {f:.2f} Hz, not A2 (110 Hz)")


class ListeningSession(SoundSession, a11y.AccessibilitySession):
    # Sound off: only the played notes reach the sink. The accessibility
    # buses beside it, to read the counts.
    choices = "[Sound]\nEnabled=false\n[Microphone]\nAnswerByPlaying=true\n"


def played_verdict(s, midi):
    """Plays a note and tells the verdict it got from the statistics lines,
    read once the note has rung: reading the screen while the note plays
    holds up the program's input on this X server, so the transient banner
    is not watched."""
    correct = ks.stats_line(s, "correct")
    wrong = ks.stats_line(s, "wrong")
    s.play_note(midi)
    time.sleep(2.5)
    # A loaded machine may be slower; the note has rung out by then, so the
    # screen is read at a calmer pace for a few seconds more.
    for _ in range(8):
        if not ks.same(ks.stats_line(s, "wrong"), wrong):
            return "wrong"
        if not ks.same(ks.stats_line(s, "correct"), correct):
            return "correct"
        time.sleep(0.5)
    return None


def case_name_note_answered_by_playing(s):
    """A Name note drill on string 1, frets 5 to 7: a wrong note played is
    counted wrong and the question comes back; the marked note played an
    octave down (any octave names it) is counted right."""
    baseline = ks.fretboard_baseline(s, drill_e2e.STRING, drill_e2e.FRETS)
    quiet = ks.heard_note(s)
    start = drill_e2e.start_drill(s)
    # The first drill loads the sound module and opens the input; a note
    # played before the input delivers is not heard, as by a microphone not
    # yet on. The stream is listed by the server before its first samples
    # arrive, so the wait is for the heard note under the statistics, shown
    # once the program has listened to some.
    wait_for(lambda: not ks.same(ks.heard_note(s), quiet), timeout=60,
             what="the program to hear its input", interval=0.2)
    fret = drill_e2e.question_on_fretboard(s, baseline)
    midi = 64 + fret  # string 1 sounds E4 open
    verdict = played_verdict(s, midi + 2)
    expect(verdict == "wrong", f"a whole tone above the marked note got a {verdict} verdict")
    s.drill_counts[1] += 1
    drill_e2e.expect_counts(s)
    ks.wait_for_blank_banner(s)
    again = drill_e2e.question_on_fretboard(s, baseline)
    expect(again == fret, f"after a wrong answer fret {again} was asked, not {fret}")
    verdict = played_verdict(s, midi - 12)
    expect(verdict == "correct", f"the marked note played got a {verdict} verdict")
    s.drill_counts[0] += 1
    drill_e2e.expect_counts(s)
    drill_e2e.stop_drill(s, start)


def case_stopped_server_lets_the_program_close(s):
    """The sound server stopped (SIGSTOP) while notes play: the window still
    closes and the program ends, a new start gets its window, and once the
    server runs again a click is heard."""
    x, y = ks.fret_centre(6, 5)
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "A1") >= 20, what="A1 on the staff (string 6, fret 5)")
    s.click_client(x, y)
    time.sleep(0.3)  # the note rings
    os.kill(s.pulse.pid, signal.SIGSTOP)
    try:
        s.click_client(*ks.fret_centre(1, 0))
        # Long enough for the notes to have rung out: the audio thread then
        # closes its stream, which waits for the stopped server.
        time.sleep(6)
        s.click_client(*ks.centre(ks.CLOSE_BUTTON))
        # Waiting for the audio thread would take until the sound library
        # gives up on the server (half a minute) or for ever; the program
        # gives it half a second.
        expect(s.wait_for_exit(timeout=10) == 0, s.program_log())
        # The lock is free: a new start runs and shows its window.
        SoundSession.start_program_only(s)
    finally:
        os.kill(s.pulse.pid, signal.SIGCONT)
    s.xdotool("mousemove", *s.client_to_screen(x, y))
    wait_for(lambda: ks.head_pixels(s, "A1") >= 20, what="A1 on the staff after the new start")
    samples = s.record(2.5, lambda: s.click_client(x, y))
    f = fundamental(samples)
    print(f"heard {f:.2f} Hz after the server ran again")
    expect(abs(cents(f, 110.0)) <= 5, f"string 6, fret 5 sounded at {f:.2f} Hz, not A2 (110 Hz)")


class LatencySession(SoundSession, a11y.AccessibilitySession):
    # Sound off: the click is played all the same, as the user asked for it.
    choices = "[Sound]\nEnabled=false\n"


def case_latency_check_times_the_loopback(s):
    """The Microphone tab's latency check through the server: the clicks
    played into the sink come back through the source on its monitor, the
    round trip is told, and Ok keeps it in kelvaro.conf."""
    s.xdotool("key", "ctrl+comma")
    ks.wait_for_window(s, "Kelvaro Preferences")
    for _ in range(5):  # Options, Instrument, Practice, Display, Sound, Microphone
        s.xdotool("key", "ctrl+Tab")
    dialog = wait_for(lambda: a11y.top_window(s, "Kelvaro Preferences"),
                      what="the preferences on the bus")
    wait_for(lambda: a11y.find(dialog, "Listening to TestMic", prefix=True), timeout=60,
             what="the Microphone tab to listen to the test source")
    a11y.press(a11y.expect_node(dialog, "Measure latency"))

    def told():
        return (a11y.find(dialog, "round trip: ", prefix=True)
                or a11y.find(dialog, "no click heard", prefix=True))

    line = wait_for(told, timeout=30, what="the latency check's finding")
    found = re.match(r"round trip: (\d+) ms$", line.name or "")
    expect(found, f"the latency check said {line.name!r}")
    ms = int(found.group(1))
    print(f"round trip through the server: {ms} ms")
    # A null sink's monitor is no acoustic path, but the server's buffers
    # both ways are real.
    expect(0 < ms < 500, f"a round trip of {ms} ms")
    a11y.expect_node(dialog, f"Latency: {ms} ms")
    a11y.press(a11y.expect_node(dialog, "Ok"))
    conf = os.path.join(s.config_home, "Kelvaro", "kelvaro.conf")

    def kept():
        with open(conf) as f:
            return f"Latency={ms}\n" in f.read()

    wait_for(kept, what=f"Latency={ms} in kelvaro.conf")


def settings():
    lines = ["classical", "123456", "2", "3", str(SHOW_NOTE), "0", "4"] + ["0"] * 5 + ["-1"] * 8
    return lines


CASES = {
    "click_plays_the_position": (settings(), case_click_plays_the_position),
    "name_note_answered_by_playing": (drill_e2e.settings(drill_e2e.NAME_NOTE),
                                      case_name_note_answered_by_playing),
    "stopped_server_lets_the_program_close": (settings(),
                                              case_stopped_server_lets_the_program_close),
    "latency_check_times_the_loopback": (settings(), case_latency_check_times_the_loopback),
}
SESSIONS = {"name_note_answered_by_playing": ListeningSession,
            "latency_check_times_the_loopback": LatencySession}

if __name__ == "__main__":
    session = SESSIONS.get(sys.argv[2] if len(sys.argv) > 2 else "", SoundSession)
    sys.exit(e2e_runner.run(sys.argv, CASES, session_class=session))
