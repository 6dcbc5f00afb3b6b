// Every voice must sound the exact equal-tempered pitch of the position the
// trainer asks about: a voice a quarter tone off would teach the wrong ear.
#include "PeriodMeter.h"
#include "audio/NoteStream.h"
#include "audio/PluckedVoice.h"
#include "audio/SoundfontLocator.h"
#include "audio/SoundfontVoice.h"
#include "model/SoundingPitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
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
const PositionCase Positions[] = {
    {"string 1 open", {1, 0}},     {"string 2 open", {2, 0}},     {"string 3 open", {3, 0}},
    {"string 4 open", {4, 0}},     {"string 5 open", {5, 0}},     {"string 6 open", {6, 0}},
    {"string 1 fret 5", {1, 5}},   {"string 1 fret 12", {1, 12}}, {"string 6 fret 5", {6, 5}},
    {"string 6 fret 12", {6, 12}},
};

const SoundVoice Instruments[] = {SoundVoice::Nylon, SoundVoice::Steel, SoundVoice::Electric};

double equalTempered(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Renders through the same stream the audio thread drives, in the blocks
// it uses, skipping the attack where the pitch is not yet settled.
double measuredFrequency(NoteStream& stream, int midiNote) {
    stream.play(midiNote);
    std::vector<float> signal(static_cast<std::size_t>(SampleRate * 0.45));
    for (std::size_t done = 0; done < signal.size(); done += 240)
        stream.render(signal.data() + done,
                      static_cast<int>(std::min<std::size_t>(240, signal.size() - done)));
    return PeriodMeter(signal, SampleRate).frequency(SampleRate / 4);
}

void expectInTune(NoteStream& stream) {
    for (SoundVoice instrument : Instruments) {
        SCOPED_TRACE(testing::Message() << "instrument " << gmProgram(instrument));
        stream.setInstrument(instrument);
        for (const PositionCase& c : Positions) {
            SCOPED_TRACE(c.name);
            const int midi = SoundingPitch::midiOf(c.position);
            const double cents =
                1200.0 * std::log2(measuredFrequency(stream, midi) / equalTempered(midi));
            EXPECT_LT(std::abs(cents), ToleranceCents);
            // Let the note die so the next one is measured alone.
            std::vector<float> rest(SampleRate / 10);
            for (int block = 0; block < 100 && stream.sounding(); ++block)
                stream.render(rest.data(), static_cast<int>(rest.size()));
        }
    }
}

} // namespace

TEST(VoicePitch, SynthesisedStringsAreInTune) {
    NoteStream stream(std::make_unique<PluckedVoice>(SampleRate));
    expectInTune(stream);
}

TEST(VoicePitch, SoundfontGuitarsAreInTune) {
    std::unique_ptr<SoundfontVoice> voice;
    for (const std::string& path : SoundfontLocator().existing()) {
        if ((voice = SoundfontVoice::load(path, SampleRate)))
            break;
    }
    ASSERT_TRUE(voice) << "no General MIDI soundfont loads; install fluidr3mono-gm-soundfont";
    SCOPED_TRACE(voice->path());
    NoteStream stream(std::move(voice));
    expectInTune(stream);
}
