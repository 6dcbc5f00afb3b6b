// Listening as the program does it: sound reaches the audio thread, is
// heard there, and the verdicts, levels and status arrive on the thread
// that asked. A WAV file stands in for the microphone through the same
// path, fed at the pace a device would deliver it.
#include "PluckedTake.h"
#include "audio/AudioEngine.h"
#include "audio/AudioInput.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace kelvaro;

namespace {

constexpr int WaitMs = 10000;
constexpr int LeadMs = 300;
constexpr int SpacingMs = 700;

AudioInput::Devices noInputs() {
    return {[] { return QList<QAudioDevice>(); }, [] { return QAudioDevice(); }};
}

struct Heard {
    int midi;
    double cents;
    std::int64_t onsetMs;
};

// An engine with no output device whose input is the given file.
class Listening : public testing::Test {
protected:
    QString writeTake(const std::vector<std::vector<float>>& channels) {
        const QString path = m_dir.filePath(QStringLiteral("take.wav"));
        EXPECT_TRUE(take::writeWav(path, channels));
        return path;
    }

    void listenTo(const QString& file, ListenSetup setup = {}) {
        m_engine = std::make_unique<AudioEngine>([] { return QAudioDevice(); }, SoundfontLocator(),
                                                 noInputs(), file);
        m_engine->setHeardHandler([this](int midi, double cents, std::int64_t onsetMs) {
            m_heard.push_back({midi, cents, onsetMs});
        });
        m_engine->setLevelHandler([this](double dbfs, const std::optional<PitchReading>& pitch) {
            m_loudest = std::max(m_loudest, dbfs);
            if (pitch)
                m_tunerMidis.push_back(pitch->midi);
        });
        m_engine->setInputStatusHandler([this](bool ok, const QString& text) {
            m_statuses.push_back({ok, text});
        });
        m_engine->startListening(setup);
    }

    std::vector<int> heardMidis() const {
        std::vector<int> midis;
        for (const Heard& h : m_heard)
            midis.push_back(h.midi);
        return midis;
    }

    QTemporaryDir m_dir;
    std::vector<Heard> m_heard;
    std::vector<int> m_tunerMidis;
    double m_loudest = -200.0;
    std::vector<std::pair<bool, QString>> m_statuses;
    // Made last and so gone first: its handlers write into the members above.
    std::unique_ptr<AudioEngine> m_engine;
};

} // namespace

TEST_F(Listening, HearsEachPluckOfATestFileOnceAtItsTime) {
    const std::vector<int> played = {40, 45, 55, 64};
    listenTo(writeTake({take::plucks(played, LeadMs, SpacingMs)}));

    ASSERT_TRUE(
        QTest::qWaitFor([this, &played] { return m_heard.size() >= played.size(); }, WaitMs));
    // Long enough for a second, false answer to any of them to arrive.
    QTest::qWait(300);
    EXPECT_EQ(heardMidis(), played);
    ASSERT_EQ(m_statuses.size(), 1u);
    EXPECT_TRUE(m_statuses[0].first) << m_statuses[0].second.toStdString();
    for (std::size_t i = 1; i < m_heard.size(); ++i) {
        SCOPED_TRACE(i);
        const auto apart = m_heard[i].onsetMs - m_heard[i - 1].onsetMs;
        EXPECT_NEAR(double(apart), SpacingMs, 25.0);
        EXPECT_LT(std::abs(m_heard[i].cents), 20.0);
    }
    EXPECT_GT(m_loudest, -30.0);
    EXPECT_NE(std::find(m_tunerMidis.begin(), m_tunerMidis.end(), 55), m_tunerMidis.end());
}

// The instrument's notes reach the listener on the audio thread: a 5-string
// bass's B0 and E1 are heard with its range, and not at all with a
// guitar's, whose lowest string lies above them.
TEST_F(Listening, HearsTheNotesOfTheInstrumentsRangeOnly) {
    const std::vector<int> played = {23, 28};
    const QString file = writeTake({take::plucks(played, LeadMs, SpacingMs)});
    listenTo(file, ListenSetup{QString(), 0, 50, 23, 67});
    ASSERT_TRUE(
        QTest::qWaitFor([this, &played] { return m_heard.size() >= played.size(); }, WaitMs));
    QTest::qWait(300);
    EXPECT_EQ(heardMidis(), played);

    m_heard.clear();
    listenTo(file, ListenSetup{QString(), 0, 50, 40, 86});
    QTest::qWait(LeadMs + 2 * SpacingMs + 300);
    EXPECT_TRUE(m_heard.empty()) << "heard MIDI " << m_heard.front().midi;
}

TEST_F(Listening, BelowTheThresholdNothingIsHeard) {
    std::vector<float> quiet = take::plucks({45, 50}, LeadMs, SpacingMs);
    // The loudest 10 ms brought 6 dB under the middle threshold.
    constexpr int Window = take::SampleRate / 100;
    double loudest = 0.0;
    for (std::size_t i = 0; i + Window <= quiet.size(); i += Window) {
        double sum = 0.0;
        for (int j = 0; j < Window; ++j)
            sum += double(quiet[i + j]) * quiet[i + j];
        loudest = std::max(loudest, sum / Window);
    }
    const double gain =
        std::pow(10.0, (thresholdToDbfs(50) - 6.0 - 10.0 * std::log10(loudest)) / 20.0);
    for (float& v : quiet)
        v = take::scaled(v, float(gain));
    listenTo(writeTake({quiet}), ListenSetup{QString(), 0, 50});
    QTest::qWait(LeadMs + 2 * SpacingMs + 200);
    EXPECT_TRUE(m_heard.empty());
    EXPECT_GT(m_loudest, thresholdToDbfs(50) - 20.0); // the sound was there
    EXPECT_LT(m_loudest, thresholdToDbfs(50));
}

TEST_F(Listening, AfterStopNothingArrives) {
    listenTo(writeTake({take::plucks({45, 50}, LeadMs, SpacingMs)}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_heard.empty(); }, WaitMs));
    m_engine->stopListening();
    EXPECT_FALSE(m_engine->listening());
    QTest::qWait(SpacingMs + 200);
    EXPECT_EQ(m_heard.size(), 1u);
}

TEST_F(Listening, AnUnreadableTestFileSaysSo) {
    listenTo(m_dir.filePath(QStringLiteral("missing.wav")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_statuses.empty(); }, WaitMs));
    EXPECT_FALSE(m_statuses[0].first);
    EXPECT_TRUE(m_statuses[0].second.contains(QStringLiteral("missing.wav")))
        << m_statuses[0].second.toStdString();
}

TEST(ListeningWithoutInput, SaysWhyInOneLine) {
    struct Case {
        const char* name;
        QString deviceId;
        QString expected;
    };
    const Case cases[] = {
        {"no device at all", QString(), QStringLiteral("No input device")},
        {"the chosen one unplugged", QStringLiteral("usb-interface"),
         QStringLiteral("usb-interface is not connected")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioEngine engine([] { return QAudioDevice(); }, SoundfontLocator(), noInputs(),
                           QString());
        std::vector<std::pair<bool, QString>> statuses;
        bool devicesReported = false;
        engine.setInputStatusHandler([&statuses](bool ok, const QString& text) {
            statuses.push_back({ok, text});
        });
        engine.setInputDevicesHandler([&devicesReported](const std::vector<InputDevice>& found) {
            devicesReported = found.empty();
        });
        engine.startListening({c.deviceId, 1, 50});
        ASSERT_TRUE(QTest::qWaitFor([&statuses] { return !statuses.empty(); }, WaitMs));
        EXPECT_FALSE(statuses[0].first);
        EXPECT_TRUE(statuses[0].second.contains(c.expected)) << statuses[0].second.toStdString();
        EXPECT_FALSE(statuses[0].second.contains(QLatin1Char('\n')));
        EXPECT_TRUE(devicesReported);
        EXPECT_TRUE(engine.inputDevices().empty());
        // Stopping and starting again stay harmless.
        engine.stopListening();
        engine.startListening({});
        ASSERT_TRUE(QTest::qWaitFor([&statuses] { return statuses.size() == 2; }, WaitMs));
        EXPECT_FALSE(statuses[1].first);
    }
}

// Kelvaro's own note reaches the microphone too; it must not answer.
TEST(ListeningWhileKelvaroPlays, IgnoresItsOwnNotesAndTheirEcho) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("take.wav"));
    ASSERT_TRUE(take::writeWav(path, {take::plucks({45, 52, 57}, LeadMs, SpacingMs)}));
    AudioInput input(noInputs(), path);
    QSignalSpy heard(&input, &AudioInput::heard);
    // The output sounds over the first pluck and closes shortly before the
    // second, whose start then still falls in the echo after it.
    input.setOutputSounding(true);
    input.start({});
    QTimer::singleShot(LeadMs + SpacingMs - AudioInput::EchoTailMs / 2, &input,
                       [&input] { input.setOutputSounding(false); });
    QTest::qWait(LeadMs + 3 * SpacingMs + 200);
    ASSERT_EQ(heard.count(), 1);
    EXPECT_EQ(heard.at(0).at(0).toInt(), 57);
    input.stop();
    EXPECT_FALSE(input.capturing());
}
