// The engine as the window uses it: every call returns at once, and a
// machine without sound says so instead of blocking or crashing.
#include "AudioEngine.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QSignalSpy>

#include <memory>

using namespace kelvaro;

namespace {

constexpr int StatusWaitMs = 10000;

void exerciseEveryCall(AudioEngine& engine) {
    for (Instrument instrument : {Instrument::Nylon, Instrument::Steel, Instrument::Electric}) {
        engine.setInstrument(instrument);
        engine.play(40);
        engine.play(Position{1, 12});
    }
    engine.setVolume(0);
    engine.play(52);
    engine.setVolume(100);
    engine.setEnabled(false);
    engine.play(52);
    engine.setEnabled(true);
}

} // namespace

TEST(AudioEngine, WithoutADeviceSaysSoAndIgnoresNotes) {
    int probes = 0;
    auto engine = std::make_unique<AudioEngine>(
        [&probes] {
            ++probes;
            return QAudioDevice();
        },
        SoundfontLocator());
    const QString starting = engine->statusText();
    EXPECT_FALSE(engine->available());
    QSignalSpy status(engine.get(), &AudioEngine::statusChanged);

    // Notes played before the audio thread has looked for a device are
    // harmless too.
    exerciseEveryCall(*engine);
    ASSERT_TRUE(status.wait(StatusWaitMs));
    EXPECT_EQ(probes, 1);
    EXPECT_FALSE(engine->available());
    EXPECT_NE(engine->statusText(), starting);
    EXPECT_TRUE(engine->statusText().contains(QStringLiteral("off")));

    exerciseEveryCall(*engine);
    // The last posted calls are still queued: the engine must shut down
    // with them pending, without waiting on anything but its thread.
    engine.reset();
    EXPECT_EQ(status.count(), 1);
}

TEST(AudioEngine, ReportsAStatusWhateverTheMachineHas) {
    // Offscreen CI has no sound server; a developer machine may have one.
    AudioEngine engine;
    exerciseEveryCall(engine);

    QSignalSpy status(&engine, &AudioEngine::statusChanged);
    ASSERT_TRUE(status.wait(StatusWaitMs));
    EXPECT_FALSE(engine.statusText().isEmpty());
    exerciseEveryCall(engine);
}
