// Every voice must sound the exact equal-tempered pitch of the position the
// trainer asks about: a voice a quarter tone off would teach the wrong ear.
// A soundfont's samples are not all recorded in tune, so its voice is
// heard as the program plays it: with the corrections its tuner measured.
#include "PeriodMeter.h"
#include "audio/NoteStream.h"
#include "audio/PluckedVoice.h"
#include "audio/SoundfontLocator.h"
#include "audio/SoundfontVoice.h"
#include "audio/VoiceTuner.h"
#include "model/InstrumentPresets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int SampleRate = 48000;
constexpr double ToleranceCents = 5.0;

struct PositionCase {
    const char* name;
    Position position;
};

// The open strings and the frets where the trainer's range and the
// fretboard's octave mark meet the outer strings.
const PositionCase GuitarPositions[] = {
    {"string 1 open", {1, 0}},     {"string 2 open", {2, 0}},     {"string 3 open", {3, 0}},
    {"string 4 open", {4, 0}},     {"string 5 open", {5, 0}},     {"string 6 open", {6, 0}},
    {"string 1 fret 5", {1, 5}},   {"string 1 fret 12", {1, 12}}, {"string 6 fret 5", {6, 5}},
    {"string 6 fret 12", {6, 12}},
};

const SoundVoice GuitarVoices[] = {SoundVoice::Nylon, SoundVoice::Steel, SoundVoice::Electric};

// The ends of the other families' ranges, each in the voice its family
// plays: the 5-string bass's B0 and E1, the 8-string guitar's F#1, the
// ukulele's re-entrant G4 and its A string.
struct InstrumentCase {
    const char* preset;
    const char* name;
    Position position;
    std::vector<SoundVoice> voices;
};

const std::vector<InstrumentCase>& instrumentCases() {
    static const std::vector<InstrumentCase> cases = {
        {"bass5", "B0, string 5 open", {5, 0}, {SoundVoice::Bass}},
        {"bass5", "C1, string 5 fret 1", {5, 1}, {SoundVoice::Bass}},
        {"bass5", "E1, string 4 open", {4, 0}, {SoundVoice::Bass}},
        {"bass5", "G3, string 1 fret 12", {1, 12}, {SoundVoice::Bass}},
        {"guitar8",
         "F#1, string 8 open",
         {8, 0},
         {std::begin(GuitarVoices), std::end(GuitarVoices)}},
        {"ukulele", "G4, string 4 open", {4, 0}, {SoundVoice::Nylon}},
        {"ukulele", "A4, string 1 open", {1, 0}, {SoundVoice::Nylon}},
        {"ukulele", "A5, string 1 fret 12", {1, 12}, {SoundVoice::Nylon}},
    };
    return cases;
}

double equalTempered(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Renders through the same stream the audio thread drives, in the blocks
// it uses, and hears the pitch the note holds once the pluck has passed:
// the mean of a glimpse early in the sustain and one later on, each
// refined over a fifth of a second. A shorter look reads a sampled note's
// changing waveform as a change of pitch: measured over two periods, the
// steel guitar's F#1 of TimGM6mb is 6 cents sharper than its partials.
double measuredCents(NoteStream& stream, int midiNote) {
    stream.play(midiNote);
    std::vector<float> signal(static_cast<std::size_t>(SampleRate * 0.8));
    for (std::size_t done = 0; done < signal.size(); done += 240)
        stream.render(signal.data() + done,
                      static_cast<int>(std::min<std::size_t>(240, signal.size() - done)));
    const PeriodMeter meter(signal, SampleRate, 25.0, SampleRate / 5);
    double sum = 0.0;
    int glimpses = 0;
    for (const double seconds : {0.25, 0.45}) {
        const double hz = meter.frequency(static_cast<std::size_t>(seconds * SampleRate));
        sum += hz > 0.0 ? 1200.0 * std::log2(hz / equalTempered(midiNote)) : 1200.0;
        ++glimpses;
    }
    return sum / glimpses;
}

// Cents from the equal-tempered pitch, the note left to die afterwards so
// that the next one is measured alone.
double centsOff(NoteStream& stream, int midi) {
    const double cents = measuredCents(stream, midi);
    std::vector<float> rest(SampleRate / 10);
    for (int block = 0; block < 100 && stream.sounding(); ++block)
        stream.render(rest.data(), static_cast<int>(rest.size()));
    return cents;
}

// Each voice with the keys it is heard on below.
std::map<SoundVoice, std::set<int>> keysHeard() {
    std::map<SoundVoice, std::set<int>> keys;
    const Instrument guitar = Instrument::standardGuitar();
    for (SoundVoice voice : GuitarVoices)
        for (const PositionCase& c : GuitarPositions)
            keys[voice].insert(guitar.soundingMidi(c.position));
    for (const InstrumentCase& c : instrumentCases()) {
        const Instrument instrument = makeInstrument(InstrumentChoice{c.preset, {}, 0, 0});
        for (SoundVoice voice : c.voices)
            keys[voice].insert(instrument.soundingMidi(c.position));
    }
    return keys;
}

// What the program's tuner hands the playing voice for the keys heard, each
// asked for as a range of one; every key heard must be corrected within the
// time allowed.
std::vector<std::pair<SoundVoice, KeyCorrection>> tunerCorrections(const std::string& font) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<SoundVoice, KeyCorrection>> corrections;
    const std::map<SoundVoice, std::set<int>> wanted = keysHeard();
    const auto allArrived = [&] {
        for (const auto& [voice, keys] : wanted)
            for (int key : keys)
                if (std::none_of(corrections.begin(), corrections.end(), [&](const auto& c) {
                        return c.first == voice && c.second.key == key;
                    }))
                    return false;
        return true;
    };
    VoiceTuner tuner(font, SampleRate, [&](SoundVoice voice, KeyCorrection correction) {
        const std::scoped_lock lock(mutex);
        corrections.emplace_back(voice, correction);
        arrived.notify_all();
    });
    for (const auto& [voice, keys] : wanted)
        for (int key : keys)
            tuner.tune(voice, key, key);
    std::unique_lock lock(mutex);
    EXPECT_TRUE(arrived.wait_for(lock, std::chrono::minutes(2), allArrived))
        << "the tuner measured " << corrections.size() << " keys";
    return corrections;
}

// Every voice meets ToleranceCents on every instrument's notes: the
// synthesised strings as they are computed, a soundfont with its keys
// corrected. Uncorrected, the fonts' lowest samples are the furthest off:
// the finger bass of FluidR3 sounds B0 to E1 7 cents sharp and the steel
// guitars of FluidR3 and TimGM6mb F#1 6 and 9 cents sharp.
void expectInTune(NoteStream& stream) {
    const Instrument guitar = Instrument::standardGuitar();
    for (SoundVoice voice : GuitarVoices) {
        SCOPED_TRACE(testing::Message() << "program " << gmProgram(voice));
        stream.setInstrument(voice);
        for (const PositionCase& c : GuitarPositions) {
            SCOPED_TRACE(c.name);
            EXPECT_LT(std::abs(centsOff(stream, guitar.soundingMidi(c.position))), ToleranceCents);
        }
    }
    for (const InstrumentCase& c : instrumentCases()) {
        const Instrument instrument = makeInstrument(InstrumentChoice{c.preset, {}, 0, 0});
        for (SoundVoice voice : c.voices) {
            SCOPED_TRACE(testing::Message()
                         << c.preset << ", " << c.name << ", program " << gmProgram(voice));
            stream.setInstrument(voice);
            const double cents = centsOff(stream, instrument.soundingMidi(c.position));
            EXPECT_LT(std::abs(cents), ToleranceCents) << cents << " cents";
            std::printf("[ pitch    ] %s %s program %d: %+.2f cents\n", c.preset, c.name,
                        gmProgram(voice), cents);
        }
    }
}

} // namespace

TEST(VoicePitch, SynthesisedStringsAreInTune) {
    NoteStream stream(std::make_unique<PluckedVoice>(SampleRate));
    expectInTune(stream);
}

// Every font the program may find, not only the first: the one a user has
// may be any of them.
class SoundfontPitch : public testing::TestWithParam<std::string> {};

TEST_P(SoundfontPitch, VoicesAreInTune) {
    const std::string& path = GetParam();
    std::unique_ptr<SoundfontVoice> voice = SoundfontVoice::load(path, SampleRate);
    ASSERT_TRUE(voice) << path << " does not load";
    std::printf("[ font     ] %s\n", path.c_str());
    NoteStream stream(std::move(voice));
    for (const auto& [instrument, correction] : tunerCorrections(path))
        stream.retune(instrument, correction);
    expectInTune(stream);
}

INSTANTIATE_TEST_SUITE_P(Found, SoundfontPitch, testing::ValuesIn(SoundfontLocator().existing()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             for (char c : info.param.substr(info.param.rfind('/') + 1))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SoundfontPitch);

TEST(VoicePitch, ASoundfontIsThere) {
    int loaded = 0;
    for (const std::string& path : SoundfontLocator().existing())
        loaded += SoundfontVoice::load(path, SampleRate) != nullptr;
    ASSERT_GT(loaded, 0) << "no General MIDI soundfont loads; install fluidr3mono-gm-soundfont";
}
