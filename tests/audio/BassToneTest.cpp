// The synthesised bass must sound like a bass played with the fingers,
// not a guitar tuned down: nearly all of its energy lies in the lowest
// harmonics, as in the sampled finger basses of the General MIDI fonts
// (FluidR3 and TimGM6mb put under 2 % of an E1's energy above 400 Hz).
#include "audio/PluckedVoice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int SampleRate = 48000;

// A second-order Butterworth high-pass.
struct HighPass {
    HighPass(double cutoffHz) {
        const double k = std::tan(std::numbers::pi * cutoffHz / SampleRate);
        norm = 1.0 / (1.0 + std::numbers::sqrt2 * k + k * k);
        a1 = 2.0 * (k * k - 1.0) * norm;
        a2 = (1.0 - std::numbers::sqrt2 * k + k * k) * norm;
    }
    double operator()(double x) {
        const double y = norm * (x - 2.0 * x1 + x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    double norm, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The share of a note's energy above cutoffHz over its first second,
// through two high-pass sections (24 dB an octave).
double shareAbove(SoundVoice voice, int midi, double cutoffHz) {
    PluckedVoice strings(SampleRate);
    strings.setInstrument(voice);
    strings.noteOn(midi);
    std::vector<float> note(SampleRate);
    strings.render(note.data(), SampleRate);
    HighPass first(cutoffHz), second(cutoffHz);
    double all = 0, high = 0;
    for (const float v : note) {
        const double y = second(first(v));
        all += double(v) * v;
        high += y * y;
    }
    return high / all;
}

} // namespace

TEST(BassTone, TheSynthesisedBassKeepsItsEnergyInTheLowHarmonics) {
    for (const int midi : {23, 28, 33}) {
        SCOPED_TRACE(midi);
        EXPECT_LT(shareAbove(SoundVoice::Bass, midi, 400.0), 0.1);
        // The same note on the guitar voice is far brighter.
        EXPECT_GT(shareAbove(SoundVoice::Nylon, midi, 400.0), 0.3);
        std::printf("[ tone     ] MIDI %d above 400 Hz: bass %.3f, nylon %.3f\n", midi,
                    shareAbove(SoundVoice::Bass, midi, 400.0),
                    shareAbove(SoundVoice::Nylon, midi, 400.0));
    }
}
