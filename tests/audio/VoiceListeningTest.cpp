// The low notes of basses and extended guitars as the listener meets them:
// rendered by the program's own voices (the synthesised strings and every
// General MIDI soundfont installed, not only the one the program picks), at
// a full and a quiet level, with room noise under them. With the
// instrument's range set each is heard as its note, once; with a range that
// starts above it nothing is answered.
#include "audio/NoteStream.h"
#include "audio/PluckedVoice.h"
#include "audio/SoundfontLocator.h"
#include "audio/SoundfontVoice.h"
#include "model/InstrumentPresets.h"
#include "pitch/NoteListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int SampleRate = 48000;
constexpr double LeadSeconds = 0.3;
constexpr double NoteSeconds = 2.0;

struct Source {
    std::string name;
    std::function<std::unique_ptr<NoteRenderer>()> make;
};

// The synthesised strings, then each soundfont the locator knows of, and
// one more General MIDI font packaged for Debian when it is installed.
std::vector<Source> sources() {
    std::vector<Source> all = {
        {"synthesised", [] { return std::make_unique<PluckedVoice>(SampleRate); }}};
    SoundfontLocator fonts(
        {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
         "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf3/MuseScore_General.sf3"});
    for (const std::string& path : fonts.existing()) {
        if (SoundfontVoice::load(path, SampleRate))
            all.push_back({path, [path]() -> std::unique_ptr<NoteRenderer> {
                               return SoundfontVoice::load(path, SampleRate);
                           }});
    }
    return all;
}

// Quiet lead-in, the note, then its release; room noise 40 dB under full
// scale throughout, scaled with the level.
std::vector<float> render(const Source& source, SoundVoice voice, int midi, double gain) {
    NoteStream stream(source.make());
    stream.setInstrument(voice);
    std::vector<float> signal(static_cast<std::size_t>((LeadSeconds + NoteSeconds) * SampleRate));
    const auto lead = static_cast<std::size_t>(LeadSeconds * SampleRate);
    stream.play(midi);
    for (std::size_t done = lead; done < signal.size(); done += 240)
        stream.render(signal.data() + done,
                      static_cast<int>(std::min<std::size_t>(240, signal.size() - done)));
    std::mt19937 random(static_cast<unsigned>(midi));
    std::normal_distribution<double> noise(0.0, 0.01);
    for (float& v : signal)
        v = static_cast<float>(gain * (v + noise(random)));
    return signal;
}

std::vector<HeardNote> listen(NoteListener& listener, const std::vector<float>& signal) {
    std::vector<HeardNote> heard;
    constexpr int Block = 480;
    for (std::size_t i = 0; i < signal.size(); i += Block) {
        const int n = int(std::min<std::size_t>(Block, signal.size() - i));
        const auto notes =
            listener.feed(signal.data() + i, n, static_cast<std::int64_t>(i * 1000 / SampleRate));
        heard.insert(heard.end(), notes.begin(), notes.end());
    }
    return heard;
}

struct NoteCase {
    const char* preset;
    const char* name;
    Position position;
    SoundVoice voice;
};

const NoteCase Notes[] = {
    {"bass5", "B0", {5, 0}, SoundVoice::Bass},        {"bass5", "C#1", {5, 2}, SoundVoice::Bass},
    {"bass5", "E1", {4, 0}, SoundVoice::Bass},        {"bass4", "A1", {3, 0}, SoundVoice::Bass},
    {"bass5", "D2", {2, 0}, SoundVoice::Bass},        {"bass5", "D#2", {2, 1}, SoundVoice::Bass},
    {"bass5", "G2", {1, 0}, SoundVoice::Bass},        {"guitar8", "F#1", {8, 0}, SoundVoice::Nylon},
    {"guitar8", "F#1", {8, 0}, SoundVoice::Electric}, {"guitar8", "B1", {7, 0}, SoundVoice::Steel},
};

// Full level peaks near 0 dBFS; quiet is 24 dB down, near the default gate.
const double Levels[] = {1.0, 0.063};

} // namespace

TEST(VoiceListening, HearsTheLowStringsOfEachInstrumentInItsRange) {
    const std::vector<Source> all = sources();
    ASSERT_GT(all.size(), 1u)
        << "no General MIDI soundfont loads; install fluidr3mono-gm-soundfont";
    for (const Source& source : all) {
        for (const NoteCase& c : Notes) {
            const Instrument instrument = makeInstrument(InstrumentChoice{c.preset, {}, 0, 0});
            const int midi = instrument.soundingMidi(c.position);
            for (const double level : Levels) {
                SCOPED_TRACE(testing::Message()
                             << source.name << ", " << c.preset << " " << c.name << ", program "
                             << gmProgram(c.voice) << ", level " << level);
                NoteListener listener(SampleRate);
                listener.setRange(instrument.lowestMidi(), instrument.highestMidi());
                const auto heard = listen(listener, render(source, c.voice, midi, level));
                ASSERT_EQ(heard.size(), 1u);
                EXPECT_EQ(heard[0].midi, midi);
                std::printf("[ heard    ] %s %s %s level %.3f: MIDI %d %+.1f cents, %lld ms "
                            "after the onset\n",
                            source.name.c_str(), c.preset, c.name, level, heard[0].midi,
                            heard[0].cents,
                            static_cast<long long>(heard[0].timeMs - LeadSeconds * 1000));
            }
        }
    }
}

// A 5-string bass's B0 played into a trainer set for a 4-string bass, or
// a guitar's low notes into one set for a ukulele: nothing is answered.
TEST(VoiceListening, AnswersNothingBelowTheLowestString) {
    const struct {
        const char* preset;
        int midi;
        SoundVoice voice;
    } cases[] = {
        {"bass4", 23, SoundVoice::Bass},
        {"bass4", 26, SoundVoice::Bass},
        {"guitar", 38, SoundVoice::Nylon},
        {"ukulele", 55, SoundVoice::Nylon},
    };
    for (const Source& source : sources()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << source.name << ", " << c.preset << ", MIDI " << c.midi);
            const Instrument instrument = makeInstrument(InstrumentChoice{c.preset, {}, 0, 0});
            ASSERT_LT(c.midi, instrument.lowestMidi());
            NoteListener listener(SampleRate);
            listener.setRange(instrument.lowestMidi(), instrument.highestMidi());
            const auto heard = listen(listener, render(source, c.voice, c.midi, 1.0));
            EXPECT_TRUE(heard.empty()) << "heard MIDI " << heard.front().midi;
        }
    }
}
