/*
 * Runs the pitch detector on synthetic plucks, silence and noise, and checks the conversions
 * between MIDI numbers, hertz and cents. The plucked-note tests render a note at the rate the
 * detector was built for, step past the attack and pass frameSize() samples from there. The
 * estimate is optional, so it is asserted to exist before its hertz are read. Errors are compared
 * in cents, which gives a tolerance the same musical meaning at 73 Hz as at 1318 Hz.
 */
#include "pitch/PitchDetector.h"
#include "SyntheticGuitar.h"
#include "pitch/PitchMath.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using testing::Pluck;

// The inner braces fill Pluck by position, so reordering its fields would silently change the
// table. In {82.41, 0.1, 0.12, 0.4, 0.0, 1.5, 2.5} the last number is evenGain.
struct DetectCase {
    const char* name;
    int sampleRate;
    Pluck pluck;
    // Rows that end after the pluck get this default; the stiff strings state a wider one.
    double toleranceCents = 3.0;
};

TEST(PitchDetector, findsPluckedNotesAcrossTheGuitarWithinAFewCents) {
    const DetectCase cases[] = {
        {"drop D", 44100, {73.42}},
        {"drop D, weak fundamental", 44100, {73.42, 0.1, 0.12}},
        {"low E", 44100, {82.41}},
        {"low E, strong octave", 44100, {82.41, 0.1, 0.12, 0.4, 0.0, 1.5, 2.5}},
        {"drop D, strong octave", 48000, {73.42, 0.05, 0.2, 0.4, 0.0, 1.5, 3.0}},
        {"A string, strong octave", 44100, {110.0, 0.2, 0.12, 0.4, 0.0, 1.5, 2.5}},
        {"low E, weak fundamental", 48000, {82.41, 0.08, 0.1}},
        {"low E plucked near the middle", 44100, {82.41, 1.0, 0.45}},
        {"A string, weak fundamental", 44100, {110.0, 0.15, 0.15}},
        {"low E fret 5", 48000, {110.0}},
        {"D string", 44100, {146.83}},
        {"G string fret 1", 44100, {207.65}},
        {"B string", 96000, {246.94}},
        {"high E", 44100, {329.63}},
        {"high E fret 7", 44100, {493.88}},
        {"high E fret 12", 48000, {659.26}},
        {"high E fret 19", 44100, {987.77}},
        {"high E fret 24", 44100, {1318.51}},
        {"high E fret 24 at 96 kHz", 96000, {1318.51}},
        {"low E tuned 30 cents flat", 44100, {81.0, 0.5}},
        // Stiff wound strings stretch the upper partials sharp, and the
        // period follows them a little.
        {"stiff low E", 44100, {82.41, 0.3, 0.2, 0.4, 1e-4}, 12.0},
        {"stiff A string", 48000, {110.0, 1.0, 0.2, 0.4, 5e-5}, 8.0},
    };
    for (const DetectCase& c : cases) {
        SCOPED_TRACE(c.name);
        PitchDetector detector(c.sampleRate);
        const auto note = testing::pluckedNote(c.pluck, c.sampleRate, 0.4);
        // Well into the note, past the attack.
        const std::size_t start = static_cast<std::size_t>(0.15 * c.sampleRate);
        // The frame has to fit in the 0.25 s left after start, about 11025 samples at 44100 Hz,
        // because a bare pointer carries no length.
        const auto estimate = detector.detect(note.data() + start, detector.frameSize());
        ASSERT_TRUE(estimate.has_value());
        EXPECT_NEAR(centsBetween(c.pluck.hz, estimate->hz), 0.0, c.toleranceCents)
            << estimate->hz << " Hz";
        EXPECT_GT(estimate->clarity, 0.9);
    }
}

TEST(PitchDetector, findsNoPitchInSilenceOrNoise) {
    PitchDetector detector(44100);
    const std::vector<float> silence(detector.frameSize(), 0.0f);
    EXPECT_FALSE(detector.detect(silence.data(), detector.frameSize()));
    // Fixed seeds repeat the same twenty noises on each run, so a failing seed can be run again.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const auto noise = testing::whiteNoise(detector.frameSize(), 0.1, seed);
        EXPECT_FALSE(detector.detect(noise.data(), detector.frameSize()));
    }
}

TEST(PitchDetector, keepsTheNoteUnderModerateNoise) {
    // 20 dB below the note, as from a laptop microphone in a quiet room.
    const int rate = 44100;
    PitchDetector detector(rate);
    for (const double hz : {73.42, 82.41, 196.0, 659.26}) {
        SCOPED_TRACE(hz);
        auto note = testing::pluckedNote({hz, 0.3}, rate, 0.3);
        const std::size_t start = static_cast<std::size_t>(0.1 * rate);
        double power = 0.0;
        // The level is taken over the very frame that is analysed, since the pluck decays and an
        // average over the whole note would differ.
        for (int i = 0; i < detector.frameSize(); ++i) {
            power += double(note[start + i]) * note[start + i];
        }
        const double rms = std::sqrt(power / detector.frameSize());
        // A tenth of the amplitude is a hundredth of the power, which makes the 20 dB.
        const auto noise = testing::whiteNoise(note.size(), rms / 10.0, 7);
        for (std::size_t i = 0; i < note.size(); ++i) {
            note[i] += noise[i];
        }
        const auto estimate = detector.detect(note.data() + start, detector.frameSize());
        ASSERT_TRUE(estimate.has_value());
        EXPECT_NEAR(centsBetween(hz, estimate->hz), 0.0, 5.0) << estimate->hz << " Hz";
    }
}

TEST(PitchMath, convertsBetweenMidiHzAndCents) {
    EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
    EXPECT_NEAR(midiToHz(40), 82.4069, 1e-4);
    EXPECT_NEAR(midiToHz(88), 1318.51, 1e-2);
    EXPECT_NEAR(hzToMidi(73.4162), 38.0, 1e-4);
    EXPECT_NEAR(centsBetween(440.0, 880.0), 1200.0, 1e-9);
    // Just under half a semitone sharp of A stays A; just over rounds up.
    EXPECT_EQ(nearestMidi(440.0 * std::exp2(49.0 / 1200.0)), 69);
    EXPECT_EQ(nearestMidi(440.0 * std::exp2(51.0 / 1200.0)), 70);
    EXPECT_NEAR(centsFromNearest(440.0 * std::exp2(-30.0 / 1200.0)), -30.0, 1e-9);
    // 70 cents above A is nearer to the next key, 100 cents up, so the remainder is 70 - 100 =
    // -30.
    EXPECT_NEAR(centsFromNearest(440.0 * std::exp2(70.0 / 1200.0)), -30.0, 1e-9);
}

} // namespace
} // namespace kelvaro
