// How well the note listener hears a guitar: every string, frets 0-19 and
// 22, on nylon, steel and electric guitar voices of the General MIDI
// soundfont, at the soundfont's own level, with white noise 20 dB under the
// note and half a second of that noise before it; once as rendered and once
// through a small microphone that loses the bass (a 150 Hz high-pass), where
// low strings keep little of their fundamental. Then silence and noise
// alone. Prints the share of notes answered with the right note, octave
// errors, answers where there was no note, the latency from the key press to
// the answer and the processor time per second of sound.
// Usage: pitch_bench [SAMPLE_RATE]

#include "SoundfontRenderer.h"
#include "pitch/NoteListener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

using namespace kelvaro;

namespace {

// measure builds one signal per note (silence, the rendered note, an optional filter, then noise),
// listen runs it through a fresh listener, and judge tallies the answers into the Figures that
// print shows at the end. One random generator serves both measurements and the noise-only runs,
// so its seed and the order of those calls decide the noise each signal gets.
constexpr int OpenStrings[] = {40, 45, 50, 55, 59, 64};
constexpr int Programs[] = {24, 25, 27};
// Indexed together with Programs, so both need the same length and order.
constexpr const char* ProgramNames[] = {"nylon", "steel", "electric"};
constexpr double LeadIn = 0.5;
constexpr double Hold = 1.5;
// Counts the lead-in: 2.5 s less 0.5 s leaves 2.0 s of rendered note, 1.5 s with the key held and
// 0.5 s after its release.
constexpr double Length = 2.5;
constexpr int Block = 256;

// Counts the calling thread's processor time, so waiting for a core does not enter the figure.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Run {
    std::vector<HeardNote> heard;
    double cpuSeconds = 0.0;
};

// Feeds the signal as a capture callback would and times the listener only.
Run listen(const std::vector<float>& signal, int rate) {
    NoteListener listener(rate);
    Run run;
    const double start = threadSeconds();
    for (std::size_t i = 0; i < signal.size(); i += Block) {
        // The last block is shorter when the signal is no multiple of 256 samples.
        const int n = int(std::min<std::size_t>(Block, signal.size() - i));
        // The time handed over is that of the block's first sample, rounded down to whole
        // milliseconds: at 44100 Hz the second block starts at sample 256 and gets 5.
        const auto notes = listener.feed(signal.data() + i, n, std::int64_t(i * 1000 / rate));
        run.heard.insert(run.heard.end(), notes.begin(), notes.end());
    }
    run.cpuSeconds = threadSeconds() - start;
    return run;
}

double rms(const float* p, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += double(p[i]) * p[i];
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// With a mean of zero, the distribution's standard deviation is the RMS of the noise.
void addNoise(std::vector<float>& signal, double noiseRms, std::mt19937& random) {
    std::normal_distribution<double> normal(0.0, noiseRms);
    for (float& v : signal) {
        v += float(normal(random));
    }
}

// A second-order Butterworth high-pass.
void highPass(std::vector<float>& signal, double cutoffHz, int rate) {
    // The tangent makes up for the bilinear transform's bending of the frequency axis, so the
    // cutoff lands where asked. It must stay below half the sample rate.
    const double k = std::tan(std::numbers::pi * cutoffHz / rate);
    const double norm = 1.0 / (1.0 + std::numbers::sqrt2 * k + k * k);
    // The three add up to zero, which is why a constant input dies away to nothing.
    const double b0 = norm, b1 = -2.0 * norm, b2 = norm;
    const double a1 = 2.0 * (k * k - 1.0) * norm;
    const double a2 = (1.0 - std::numbers::sqrt2 * k + k * k) * norm;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : signal) {
        const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The histories move on before v is overwritten, as x1 must keep the unfiltered sample.
        x2 = x1;
        x1 = v;
        y2 = y1;
        y1 = y;
        v = float(y);
    }
}

// Takes a copy because it sorts. The index is the share of the count, rounded down: of 10 values,
// 0.5 picks index 5, the sixth smallest. A share of 1.0 would point one past the end and is held
// to the last value. An empty list gives NAN, which print shows as such.
double percentile(std::vector<double> v, double share) {
    if (v.empty()) {
        return NAN;
    }
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(share * double(v.size())))];
}

// right, wrong and missed add up to notes. octave is a part of wrong, and openOctave a part of
// octave. latencies and centsOff get one value per right note, so missed and wrong notes do not
// enter the medians.
struct Figures {
    int notes = 0, right = 0, missed = 0, wrong = 0, octave = 0, extra = 0;
    int openNotes = 0, openOctave = 0, beforeOnset = 0;
    std::vector<double> latencies, centsOff;
    double cpu = 0.0, audioSeconds = 0.0;
};

// The first answer from the onset on decides between right and wrong. Later ones count as extra
// whatever their pitch, so a wrong answer corrected afterwards is still wrong.
void judge(Figures& f, const Run& run, int midi, int fret, const char* program) {
    ++f.notes;
    f.openNotes += fret == 0;
    std::vector<HeardNote> afterOnset;
    for (const HeardNote& h : run.heard) {
        // An answer stamped exactly 500 ms already belongs to the note.
        if (double(h.timeMs) < LeadIn * 1000) {
            ++f.beforeOnset;
        } else {
            afterOnset.push_back(h);
        }
    }
    if (afterOnset.empty()) {
        ++f.missed;
        std::printf("  missed: %s MIDI %d\n", program, midi);
        return;
    }
    f.extra += int(afterOnset.size()) - 1;
    const HeardNote& first = afterOnset.front();
    if (first.midi == midi) {
        ++f.right;
        f.latencies.push_back(double(first.timeMs) - LeadIn * 1000);
        f.centsOff.push_back(std::abs(first.cents));
    } else {
        ++f.wrong;
        // The equal pitch was dealt with above, so a remainder of 0 means one or more whole
        // octaves off, in either direction: 28 heard for 40 gives -12, and 64 gives 24.
        if ((first.midi - midi) % 12 == 0) {
            ++f.octave;
            f.openOctave += fret == 0;
        }
        std::printf("  wrong: %s MIDI %d heard as %d\n", program, midi, first.midi);
    }
    if (afterOnset.size() > 1) {
        std::printf("  %zu answers: %s MIDI %d\n", afterOnset.size(), program, midi);
    }
}

Figures measure(SoundfontRenderer& renderer, int rate, double highPassHz, std::mt19937& random) {
    Figures f;
    const std::size_t leadIn = std::size_t(LeadIn * rate);
    for (std::size_t p = 0; p < std::size(Programs); ++p) {
        for (const int open : OpenStrings) {
            // 21 frets remain after the skip, which with 6 strings and 3 programs makes 378 notes
            // per call.
            for (int fret = 0; fret <= 22; ++fret) {
                if (fret == 20 || fret == 21) {
                    continue;
                }
                const int midi = open + fret;
                const auto note = renderer.render(Programs[p], midi, Hold, Length - LeadIn);
                std::vector<float> signal(leadIn, 0.0f);
                signal.insert(signal.end(), note.begin(), note.end());
                // The filter comes before the level is taken and the noise added. The noise
                // therefore keeps its bass and is set against what is left of the note, not
                // against its full level.
                if (highPassHz > 0) {
                    highPass(signal, highPassHz, rate);
                }
                // The level is that of the note's first second at most, while the key is still
                // held, so the release does not pull it down.
                const double noteRms =
                    rms(signal.data() + leadIn, std::min<std::size_t>(note.size(), rate));
                // A tenth of the amplitude is 20 dB less.
                addNoise(signal, noteRms / 10.0, random);
                const Run run = listen(signal, rate);
                f.cpu += run.cpuSeconds;
                f.audioSeconds += double(signal.size()) / rate;
                judge(f, run, midi, fret, ProgramNames[p]);
            }
        }
    }
    return f;
}

void print(const char* title, const Figures& f) {
    std::printf("%s\n", title);
    std::printf("  right note                %.2f %% of %d (wrong %d, of them octaves %d; "
                "missed %d)\n",
                100.0 * f.right / f.notes, f.notes, f.wrong, f.octave, f.missed);
    std::printf("  octave errors, open       %d of %d\n", f.openOctave, f.openNotes);
    std::printf("  extra answers             %d\n", f.extra);
    std::printf("  answers in the lead-in    %d (%d x %.1f s of noise)\n", f.beforeOnset, f.notes,
                LeadIn);
    std::printf("  median |cents|            %.1f\n", percentile(f.centsOff, 0.5));
    std::printf("  latency key to answer     median %.0f ms, 90th %.0f ms, max %.0f ms\n",
                percentile(f.latencies, 0.5), percentile(f.latencies, 0.9),
                percentile(f.latencies, 1.0));
    std::printf("  CPU per second of sound   %.3f %% of a core (%.2f s for %.0f s)\n",
                100.0 * f.cpu / f.audioSeconds, f.cpu, f.audioSeconds);
}

} // namespace

int main(int argc, char** argv) {
    const int rate = argc > 1 ? std::atoi(argv[1]) : 44100;
    // atoi gives 0 for text that is no number, so that is refused here too.
    if (rate < 8000 || rate > 192000) {
        std::fprintf(stderr, "sample rate out of range: %d\n", rate);
        return 2;
    }
    SoundfontRenderer renderer(rate);
    // Without a soundfont render returns pure silence, and the whole run would be counted as
    // missed notes.
    if (renderer.soundfont().empty()) {
        std::fprintf(stderr, "no General MIDI soundfont found\n");
        return 1;
    }
    std::printf("soundfont %s, %d Hz, blocks of %d samples, noise 20 dB under each note\n",
                renderer.soundfont().c_str(), rate, Block);
    std::mt19937 random(2024);
    // Both measurements draw from the same generator, so swapping them or adding a draw before
    // them changes the noise and makes the figures differ slightly from earlier runs.
    const Figures full = measure(renderer, rate, 0.0, random);
    const Figures thin = measure(renderer, rate, 150.0, random);

    const std::size_t minute = std::size_t(60 * rate);
    const Run silence = listen(std::vector<float>(minute, 0.0f), rate);
    int noiseAnswers = 0;
    for (const double level : {0.001, 0.01, 0.05, 0.2}) {
        std::vector<float> noise(minute, 0.0f);
        addNoise(noise, level, random);
        // No note is present here, so each answer counts as a false one.
        noiseAnswers += int(listen(noise, rate).heard.size());
    }

    print("as rendered", full);
    print("through a 150 Hz high-pass", thin);
    std::printf("answers from silence        %zu (60 s)\n", silence.heard.size());
    std::printf("answers from noise alone    %d (4 x 60 s, RMS -60 to -14 dBFS)\n", noiseAnswers);
    return 0;
}
