"""Runs sound_path_bench against a private PulseAudio server, as the
end-to-end cases start one: a null sink "test" that is the default output,
and two sources over its monitor (Qt lists no monitor as an input), "mic"
the default input the sound module listens to and "probe" that the
benchmark records. Repeats the run and prints each figure over all runs,
with each run's own median beside it.

    python3 sound_path.py [--details] BENCH MODULE SOUNDFONT [RUNS]
    python3 sound_path.py --files BENCH MODULE LIST

--details also lists every missed, extra and wrong answer. --files plays
each WAV file of LIST (lines "PATH LOW_MIDI HIGH_MIDI") into the sink while
the module listens, and prints the module's answers on each file's own
clock, for the listening benchmark to score (bench/listening).
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

CLICKS = 8  # after a pause, each waits for the last note to die away; twice as many
# into a running stream
LEVELS = ("-6", "-24")  # peak dBFS of the take


def start_server(env, folder):
    log = open(os.path.join(folder, "pulseaudio.log"), "wb")
    server = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
         "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=test",
         "--log-target=stderr"], env=env, stdout=log, stderr=subprocess.STDOUT)
    for _ in range(100):
        if server.poll() is not None:
            raise RuntimeError("pulseaudio ended: " + open(log.name).read())
        if subprocess.run(["pactl", "info"], env=env, capture_output=True, timeout=10).returncode == 0:
            break
        time.sleep(0.1)
    else:
        raise RuntimeError("the sound server did not start")
    for name in ("mic", "probe"):
        subprocess.run(["pactl", "load-module", "module-remap-source", f"source_name={name}",
                        "master=test.monitor", f"source_properties=device.description={name}"],
                       env=env, check=True, capture_output=True, timeout=10)
    subprocess.run(["pactl", "set-default-source", "mic"], env=env, check=True,
                   capture_output=True, timeout=10)
    subprocess.run(["pactl", "set-default-sink", "test"], env=env, check=True,
                   capture_output=True, timeout=10)
    return server


def one_run(bench, module, soundfont, args=None, timeout=240):
    folder = tempfile.mkdtemp(prefix="kelvaro-sound-path-")
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("PULSE_", "QT_"))}
    env.update(XDG_RUNTIME_DIR=runtime, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
               QT_QPA_PLATFORM="offscreen")
    server = start_server(env, folder)
    try:
        args = args or [soundfont, str(CLICKS), *LEVELS]
        out = subprocess.run([bench, module, *args], env=env,
                             capture_output=True, text=True, timeout=timeout)
        if out.returncode != 0:
            raise RuntimeError(f"sound_path_bench failed ({out.returncode}):\n{out.stdout}\n{out.stderr}")
        return out.stdout
    finally:
        server.terminate()
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
        shutil.rmtree(folder, ignore_errors=True)


def quantile(values, q):
    v = sorted(values)
    return v[round(q * (len(v) - 1))] if v else float("nan")


def play_files(bench, module, listing):
    with open(listing) as f:
        files = [line.split() for line in f if line.strip()]
    seconds = 0.0
    for path, *_ in files:
        seconds += os.path.getsize(path) / (2 * 48000)
    print(one_run(bench, module, None, ["--files", listing], timeout=120 + 3 * seconds), end="")


def main(argv):
    if "--files" in argv:
        play_files(*[a for a in argv[1:] if a != "--files"])
        return
    details = "--details" in argv
    argv = [a for a in argv if a != "--details"]
    bench, module, soundfont = argv[1:4]
    runs = int(argv[4]) if len(argv) > 4 else 2
    clicks, firsts, per_run_click = [], [], []
    running, per_run_running = [], []
    listen = {level: {"ms": [], "run-medians": []} for level in LEVELS}
    counts = {level: {} for level in LEVELS}
    for _ in range(runs):
        out = one_run(bench, module, soundfont)
        run_clicks, run_running, run_listen = [], [], {level: [] for level in LEVELS}
        for line in out.splitlines():
            f = line.split()
            if f[0] == "click-ms":
                run_clicks.append(float(f[1]))
            elif f[0] == "running-click-ms":
                run_running.append(float(f[1]))
            elif f[0] == "first-click-ms":
                firsts.append(float(f[1]))
            elif f[0] == "listen-ms":
                run_listen[f[1]].append(float(f[2]))
            elif f[0] == "listen" and len(f) == 4:
                counts[f[1]].setdefault(f[2], []).append(float(f[3]))
            elif details and (f[0] in ("missed", "extra", "answer-before-take")
                              or (f[0] == "answer" and f[8] != f[10])):
                print("  " + line)
        clicks += run_clicks
        per_run_click.append(quantile(run_clicks, 0.5))
        running += run_running
        per_run_running.append(quantile(run_running, 0.5))
        for level in LEVELS:
            listen[level]["ms"] += run_listen[level]
            listen[level]["run-medians"].append(quantile(run_listen[level], 0.5))

    def medians(values):
        return ", ".join(f"{v:.1f}" for v in values)

    print(f"click to sound, sound module on PulseAudio (null sink), play() to the first sample "
          f"from the monitor, {runs} runs:")
    print(f"  after a pause ({CLICKS} notes a run): median {quantile(clicks, 0.5):.1f} ms, "
          f"p90 {quantile(clicks, 0.9):.1f} ms, worst {max(clicks):.1f} ms "
          f"(run medians {medians(per_run_click)})")
    print(f"  into a running stream ({2 * CLICKS} notes a run): median {quantile(running, 0.5):.1f} ms, "
          f"p90 {quantile(running, 0.9):.1f} ms, worst {max(running):.1f} ms "
          f"(run medians {medians(per_run_running)})")
    print(f"  first note of each run (the device just opened): {medians(firsts)} ms")
    for level in LEVELS:
        c = {k: int(sum(v)) for k, v in counts[level].items()}
        cpu = counts[level].get("audio-thread-cpu-percent", [])
        ms = listen[level]["ms"]
        print(f"listening, take at {level} dBFS peak, {runs} runs of {c.get('notes', 0) // max(runs, 1)} notes:")
        print(f"  right {c.get('right', 0)}, wrong {c.get('wrong', 0)} "
              f"(an octave off {c.get('octave-off', 0)}), missed {c.get('missed', 0)}, "
              f"extra {c.get('extra', 0)} of {c.get('notes', 0)}")
        print(f"  onset to answer: median {quantile(ms, 0.5):.1f} ms, p90 {quantile(ms, 0.9):.1f} ms "
              f"(run medians {medians(listen[level]['run-medians'])})")
        print(f"  CPU of the audio thread while listening: {medians(cpu)} % of a core (per run)")


if __name__ == "__main__":
    main(sys.argv)
