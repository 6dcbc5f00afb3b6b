// The two costs of the trainer's sound, measured offline through the
// stream the audio thread drives:
//  - PlayToFirstSample: from a note being handed to the stream to its first
//    non-zero sample leaving it, plus the worst wait in front of it while a
//    previous note still rings: one timer period until the sink is topped
//    up, then a full sink buffer. The reported time is that total; the
//    parts are counters.
//  - RenderTenMilliseconds: CPU time to render 10 ms of audio with three
//    notes ringing at once.
#include "AudioOutput.h"
#include "NoteStream.h"
#include "PluckedVoice.h"
#include "SoundfontLocator.h"
#include "VoiceFactory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int SampleRate = AudioOutput::SampleRate;
constexpr int PeriodFrames = SampleRate * AudioOutput::PeriodMs / 1000;

enum VoiceKind { Synthesised, Soundfont };

std::unique_ptr<NoteRenderer> makeVoice(VoiceKind kind) {
    if (kind == Synthesised)
        return std::make_unique<PluckedVoice>(SampleRate);
    ChosenVoice chosen = VoiceFactory::create(SampleRate, SoundfontLocator());
    if (chosen.source.empty())
        std::abort(); // a figure for the wrong voice would mislead
    return std::move(chosen.voice);
}

void playToFirstSample(benchmark::State& state) {
    NoteStream stream(makeVoice(static_cast<VoiceKind>(state.range(0))));
    std::vector<std::int16_t> block(PeriodFrames);
    double offsetMs = 0.0;
    double processingMs = 0.0;
    for (auto _ : state) {
        while (stream.sounding())
            stream.render(block.data(), PeriodFrames, 1);
        const auto start = std::chrono::steady_clock::now();
        stream.play(40);
        long frames = 0;
        long first = -1;
        while (first < 0 && frames < SampleRate) {
            stream.render(block.data(), PeriodFrames, 1);
            for (int i = 0; i < PeriodFrames && first < 0; ++i) {
                if (block[i] != 0)
                    first = frames + i;
            }
            frames += PeriodFrames;
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const double offset = double(first) / SampleRate;
        const double queued = (AudioOutput::PeriodMs + AudioOutput::BufferMs) / 1000.0;
        const double total = spent.count() + offset + queued;
        state.SetIterationTime(total);
        offsetMs += offset * 1000.0;
        processingMs += spent.count() * 1000.0;
    }
    state.counters["buffer_ms"] = AudioOutput::BufferMs;
    state.counters["period_ms"] = AudioOutput::PeriodMs;
    state.counters["first_sample_ms"] = offsetMs / double(state.iterations());
    state.counters["processing_ms"] = processingMs / double(state.iterations());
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

BENCHMARK(playToFirstSample)
    ->ArgName("soundfont")
    ->Arg(Synthesised)
    ->Arg(Soundfont)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(renderTenMilliseconds)
    ->ArgName("soundfont")
    ->Arg(Synthesised)
    ->Arg(Soundfont)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
