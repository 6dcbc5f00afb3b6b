#include "pitch/NoteListener.h"
#include "SyntheticGuitar.h"
#include "pitch/PitchMath.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro {
namespace {

using testing::Pluck;

constexpr int Rate = 44100;

std::size_t at(double seconds) {
    return static_cast<std::size_t>(seconds * Rate);
}

// Feeds the signal in blocks, as a capture callback would, and collects
// every answer. Time zero is the first sample.
std::vector<HeardNote> listen(NoteListener& listener, const std::vector<float>& signal,
                              int block = 441) {
    std::vector<HeardNote> heard;
    for (std::size_t i = 0; i < signal.size(); i += std::size_t(block)) {
        const int n = int(std::min<std::size_t>(std::size_t(block), signal.size() - i));
        const auto timeMs = static_cast<std::int64_t>(i * 1000 / Rate);
        const auto notes = listener.feed(signal.data() + i, n, timeMs);
        heard.insert(heard.end(), notes.begin(), notes.end());
    }
    return heard;
}

// A pluck at 0.2 s after a moment of silence.
std::vector<float> onePluck(const Pluck& pluck, double seconds = 1.5) {
    std::vector<float> signal(at(seconds), 0.0f);
    testing::addPluck(signal, at(0.2), pluck, Rate);
    return signal;
}

TEST(NoteListener, answersOncePerPluckWithTheSoundingNote) {
    struct Case {
        const char* name;
        Pluck pluck;
        int midi;
        double cents; // from the equal-tempered pitch of midi, A4 = 440 Hz
    };
    const Case cases[] = {
        {"drop D, weak fundamental", {73.42, 0.1}, 38, 0.1},
        {"low E", {82.41}, 40, 0.1},
        {"A string fret 3, thin fundamental", {130.81, 0.3}, 48, 0.0},
        {"G string", {196.0}, 55, 0.0},
        {"high E fret 12", {659.26}, 76, 0.0},
        {"high E fret 24", {1318.51}, 88, 0.0},
        {"a quiet pluck", {246.94, 1.0, 0.2, 0.04}, 59, 0.0},
        {"a note 30 cents sharp", {440.0 * std::exp2(30.0 / 1200.0)}, 69, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteListener listener(Rate);
        const auto heard = listen(listener, onePluck(c.pluck));
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].midi, c.midi);
        EXPECT_NEAR(heard[0].cents, c.cents, 3.0);
        EXPECT_NEAR(double(heard[0].onsetMs), 200.0, 15.0);
        EXPECT_GT(heard[0].timeMs, heard[0].onsetMs);
        EXPECT_LT(heard[0].timeMs - 200, 150);
    }
}

TEST(NoteListener, answersTheSameWhateverTheBlockSize) {
    const auto signal = onePluck({110.0, 0.3});
    NoteListener reference(Rate);
    const auto expected = listen(reference, signal, 4096);
    ASSERT_EQ(expected.size(), 1u);
    for (const int block : {1, 64, 441, 1000, 10000}) {
        SCOPED_TRACE(block);
        NoteListener listener(Rate);
        const auto heard = listen(listener, signal, block);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].midi, expected[0].midi);
        EXPECT_NEAR(heard[0].cents, expected[0].cents, 1.0);
        EXPECT_NEAR(double(heard[0].timeMs), double(expected[0].timeMs), 25.0);
    }
}

TEST(NoteListener, answersEachPluckOfARepeatedOrChangingNote) {
    struct Case {
        const char* name;
        Pluck second;
        int secondMidi;
        double firstDecayPerSecond = 1.5;
    };
    // A lower octave still ringing loudly is part of the period of the new
    // note, so the octave case damps the first note as a player would.
    const Case cases[] = {
        {"the same string again", {110.0}, 45},
        {"the same note, softer, while the first still rings", {110.0, 1.0, 0.2, 0.25}, 45},
        {"the next fret", {116.54}, 46},
        {"an octave up", {220.0}, 57, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> signal(at(2.0), 0.0f);
        testing::addPluck(signal, at(0.2), {110.0, 1.0, 0.2, 0.4, 0.0, c.firstDecayPerSecond},
                          Rate);
        testing::addPluck(signal, at(1.0), c.second, Rate);
        NoteListener listener(Rate);
        const auto heard = listen(listener, signal);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].midi, 45);
        EXPECT_EQ(heard[1].midi, c.secondMidi);
        EXPECT_NEAR(double(heard[1].onsetMs), 1000.0, 15.0);
    }
}

TEST(NoteListener, hearsNothingInSilenceOrNoise) {
    NoteListener listener(Rate);
    EXPECT_TRUE(listen(listener, std::vector<float>(at(3.0), 0.0f)).empty());
    EXPECT_EQ(listener.level(), NoteListener::SilenceDb);
    EXPECT_FALSE(listener.currentPitch());
    // Steady hiss, and hiss that swells and stops, at levels well over the gate.
    for (const double rms : {0.01, 0.1, 0.3}) {
        SCOPED_TRACE(rms);
        auto noise = testing::whiteNoise(at(5.0), rms, 11);
        for (std::size_t i = at(2.0); i < at(2.5); ++i) {
            noise[i] *= 4.0f;
        }
        std::fill(noise.begin() + std::ptrdiff_t(at(3.0)), noise.begin() + std::ptrdiff_t(at(3.3)),
                  0.0f);
        EXPECT_TRUE(listen(listener, noise).empty());
    }
}

TEST(NoteListener, ignoresItsOwnNotesAndWhatRingsOnAfterThem) {
    // Kelvaro plays a note from 0.2 s and asks to be ignored until 0.7 s; its
    // note rings on past that, well over the gate. The user then plucks at
    // 1.2 s.
    std::vector<float> signal(at(2.0), 0.0f);
    testing::addPluck(signal, at(0.2), {196.0, 1.0, 0.2, 0.4, 0.0, 3.0}, Rate);
    testing::addPluck(signal, at(1.2), {146.83}, Rate);
    NoteListener listener(Rate);
    listener.ignoreUntil(700);
    const auto heard = listen(listener, signal);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].midi, 50);
    EXPECT_NEAR(double(heard[0].onsetMs), 1200.0, 15.0);
}

TEST(NoteListener, gatesSoundBelowTheThreshold) {
    const Pluck pluck{196.0, 1.0, 0.2, 0.05};
    NoteListener listener(Rate);
    listener.setThreshold(-20.0);
    EXPECT_TRUE(listen(listener, onePluck(pluck)).empty());
    listener.reset();
    listener.setThreshold(-40.0);
    EXPECT_EQ(listen(listener, onePluck(pluck)).size(), 1u);
}

TEST(NoteListener, answersOnceForANoteHoveringAtTheThreshold) {
    // A held note whose level swings 3 dB either side of the gate, as a
    // sustained note through a tremolo or a wobbling microphone does.
    auto note = testing::pluckedNote({220.0, 1.0, 0.2, 0.4, 0.0, 0.0}, Rate, 2.0);
    double power = 0.0;
    for (const float v : note) {
        power += double(v) * v;
    }
    const double scale = std::pow(10.0, NoteListener::DefaultThresholdDb / 20.0) /
                         std::sqrt(power / double(note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double swingDb = 3.0 * std::sin(2.0 * 3.141592653589793 * 3.0 * double(i) / Rate);
        note[i] = float(note[i] * scale * std::pow(10.0, swingDb / 20.0));
    }
    NoteListener listener(Rate);
    const auto heard = listen(listener, note);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].midi, 57);
}

TEST(NoteListener, reportsTheLevelAndTheLivePitch) {
    NoteListener listener(Rate);
    // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2): -9.03 dBFS.
    std::vector<float> sine(at(0.5));
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] = 0.5f * float(std::sin(2.0 * 3.141592653589793 * 442.0 * double(i) / Rate));
    }
    listen(listener, sine);
    EXPECT_NEAR(listener.level(), -9.03, 0.05);
    const auto reading = listener.currentPitch();
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->midi, 69);
    EXPECT_NEAR(reading->cents, 7.85, 1.0); // 1200 log2(442 / 440)

    listen(listener, std::vector<float>(at(0.1), 0.0f));
    EXPECT_EQ(listener.level(), NoteListener::SilenceDb);
    EXPECT_FALSE(listener.currentPitch());
}

// With an instrument's range set, the low strings of basses and extended
// guitars are heard, weak fundamentals included, and a note below the
// lowest string, or above the highest fret, is no answer.
TEST(NoteListener, answersOverTheInstrumentsRangeAndNothingBeyondIt) {
    struct Case {
        const char* name;
        int lowMidi, highMidi;
        Pluck pluck;
        int midi; // -1: no answer
    };
    const Case cases[] = {
        {"5-string bass, B0", 23, 67, {30.87}, 23},
        {"5-string bass, B0 with a thin fundamental", 23, 67, {30.87, 0.25, 0.2}, 23},
        {"5-string bass, E1", 23, 67, {41.20, 0.5}, 28},
        {"5-string bass, G4 at fret 24", 23, 67, {392.0}, 67},
        {"8-string guitar, F#1", 30, 88, {46.25, 0.5}, 30},
        {"7-string guitar, B1", 35, 88, {61.74}, 35},
        {"ukulele, C4", 60, 84, {261.63}, 60},
        {"4-string bass, B0 below its E string", 28, 67, {30.87}, -1},
        {"guitar, drop D below its E string", 40, 86, {73.42}, -1},
        {"guitar, E2 tuned 30 cents flat", 40, 86, {82.41 * std::exp2(-30.0 / 1200.0)}, 40},
        {"ukulele, G3 below its C string", 60, 84, {196.0}, -1},
        {"ukulele, C6 above its last fret", 60, 81, {1046.5}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoteListener listener(Rate);
        listener.setRange(c.lowMidi, c.highMidi);
        const auto heard = listen(listener, onePluck(c.pluck, 2.0));
        if (c.midi < 0) {
            EXPECT_TRUE(heard.empty()) << "heard MIDI " << heard.front().midi;
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].midi, c.midi);
        EXPECT_NEAR(centsBetween(c.pluck.hz, heard[0].hz), 0.0, 5.0);
        EXPECT_NEAR(double(heard[0].onsetMs), 200.0, 25.0);
    }
}

// The frame holds two periods of the lowest pitch looked for, so B0 fits,
// while a guitar keeps the frame it always had.
TEST(NoteListener, growsItsFrameForLowStringsOnly) {
    NoteListener listener(48000);
    const int guitarFrame = listener.frameSize();
    listener.setRange(40, 86);
    EXPECT_EQ(listener.frameSize(), guitarFrame);
    listener.setRange(23, 67);
    EXPECT_GE(listener.frameSize(), int(2 * 48000 / 30.87));
    EXPECT_EQ(listener.hopSize() * 4, listener.frameSize());
    listener.setRange(40, 86);
    EXPECT_EQ(listener.frameSize(), guitarFrame);
}

} // namespace
} // namespace kelvaro
