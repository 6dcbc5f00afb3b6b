// The engine as the window uses it: every call returns at once, and a
// machine without sound says so instead of blocking or crashing.
#include "audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QSignalSpy>

#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace kelvaro;

namespace {

constexpr int StatusWaitMs = 10000;

void exerciseEveryCall(AudioEngine& engine) {
    for (SoundVoice instrument :
         {SoundVoice::Nylon, SoundVoice::Steel, SoundVoice::Electric, SoundVoice::Bass}) {
        engine.setInstrument(instrument);
        engine.play(40);
        engine.playAlone(23);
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

// A sound server that has stopped (frozen, not gone) blocks the audio
// thread inside the audio library for as long as it stays stopped. Here
// the device lookup blocks until the test lets it go, as such a server
// would. The Sound tab then says that the server does not answer rather
// than "starting…", says what the output found once it answers, and
// closing does not wait for a thread that is stuck.
TEST(AudioEngine, AStoppedSoundServerNeitherHoldsUpClosingNorLeavesTheStatusAtStarting) {
    const QString notAnswering = QStringLiteral("Sound is off: the sound server does not answer.");
    for (const bool answersAgain : {true, false}) {
        SCOPED_TRACE(answersAgain ? "the server answers again" : "closed while it is stopped");
        std::promise<void> server;
        std::shared_future<void> running = server.get_future().share();
        std::atomic<bool> answering{false};
        const auto answer = [&] {
            if (!answering.exchange(true))
                server.set_value();
        };
        auto engine = std::make_unique<AudioEngine>(
            [running] {
                running.wait();
                return QAudioDevice();
            },
            SoundfontLocator());
        // Should a check below fail, the server answers before the engine
        // goes, so that the test ends.
        const std::unique_ptr<void, std::function<void(void*)>> answerAtLast(
            &answering, [&answer](void*) { answer(); });
        QSignalSpy status(engine.get(), &AudioEngine::statusChanged);
        ASSERT_TRUE(status.wait(StatusWaitMs));
        EXPECT_EQ(engine->statusText(), notAnswering);
        EXPECT_FALSE(engine->available());
        if (answersAgain) {
            answer();
            ASSERT_TRUE(QTest::qWaitFor([&] { return engine->statusText() != notAnswering; },
                                        StatusWaitMs));
            EXPECT_TRUE(engine->statusText().contains(QStringLiteral("no audio output device")))
                << engine->statusText().toStdString();
            continue;
        }
        // The watchdog: should closing wait for the stuck thread, the server
        // answers after a while, so the test ends and fails instead of
        // hanging.
        std::atomic<bool> closed{false};
        std::atomic<bool> rescued{false};
        std::thread watchdog([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!closed && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!closed) {
                rescued = true;
                answer();
            }
        });
        engine.reset();
        closed = true;
        watchdog.join();
        EXPECT_FALSE(rescued) << "closing waited for the stuck audio thread";
        // The server answers after the program has let go of the thread,
        // which then ends and deletes what it ran.
        answer();
        QTest::qWait(1000);
    }
}
