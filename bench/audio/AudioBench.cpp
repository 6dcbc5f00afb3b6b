// The cost of rendering the trainer's sound, offline through the stream the
// audio thread drives: CPU time to render 10 ms of audio with three notes
// ringing at once. The time from a click to its sound is measured on a
// sound server by sound_path_bench.
#include "audio/AudioOutput.h"
#include "audio/NoteStream.h"
#include "audio/PluckedVoice.h"
#include "audio/SoundfontLocator.h"
#include "audio/VoiceFactory.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int SampleRate = AudioOutput::SampleRate;

enum VoiceKind { Synthesised, Soundfont };

std::unique_ptr<NoteRenderer> makeVoice(VoiceKind kind) {
    if (kind == Synthesised)
        return std::make_unique<PluckedVoice>(SampleRate);
    ChosenVoice chosen = VoiceFactory::create(SampleRate, SoundfontLocator());
    if (chosen.source.empty())
        std::abort(); // a figure for the wrong voice would mislead
    return std::move(chosen.voice);
}

void renderTenMilliseconds(benchmark::State& state) {
    NoteStream stream(makeVoice(static_cast<VoiceKind>(state.range(0))));
    constexpr int Frames = SampleRate / 100;
    std::vector<std::int16_t> block(Frames);
    for (auto _ : state) {
        if (!stream.sounding()) {
            stream.play(40);
            stream.play(52);
            stream.play(64);
        }
        stream.render(block.data(), Frames, 1);
        benchmark::DoNotOptimize(block.data());
    }
}

} // namespace

BENCHMARK(renderTenMilliseconds)
    ->ArgName("soundfont")
    ->Arg(Synthesised)
    ->Arg(Soundfont)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
