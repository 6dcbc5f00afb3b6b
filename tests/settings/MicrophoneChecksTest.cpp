// The Microphone tab's checks, fed as the capture stream feeds them: a
// room and notes for "Check my input", clicks coming back for the latency.
#include "settings/InputCheckRun.h"
#include "settings/LatencyCheckRun.h"
#include "settings/MicrophonePane.h"

#include "InputTakes.h"
#include "pitch/ClickSound.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

constexpr int Rate = 48000;

// The capture side: blocks of 10 ms, stamped with a clock that runs on
// with the samples.
class FakeCapture {
public:
    // Keeps a reference, so the pane must outlive the capture.
    explicit FakeCapture(MicrophonePane& pane) : m_pane(pane) {}

    // Cuts the take into blocks of 480 samples, the last one shorter if the take does not divide
    // evenly, and hands them over in a plain loop without waiting for real time.
    void play(const std::vector<float>& take) {
        const int block = Rate / 100;
        for (std::size_t at = 0; at < take.size(); at += block) {
            const std::size_t n = std::min<std::size_t>(block, take.size() - at);
            m_pane.feedSamples(std::vector<float>(take.begin() + at, take.begin() + at + n), Rate,
                               nowMs());
            // Counted only after the block is fed, so each stamp is the time of the block's first
            // sample: 50000 for the first, 50010 for the second.
            m_samples += n;
        }
    }
    // Multiplies before dividing to keep whole milliseconds: 480 * 1000 / 48000 is 10, while 480 /
    // 48000 would be 0.
    qint64 nowMs() const { return 50000 + static_cast<qint64>(m_samples * 1000 / Rate); }
    // Passed to the next take as its starting point, so that it carries on where the last one
    // ended.
    std::size_t samples() const { return m_samples; }

private:
    MicrophonePane& m_pane;
    std::size_t m_samples = 0;
};

Settings withThreshold(int threshold) {
    Settings s;
    s.microphone.threshold = threshold;
    return s;
}

// The hum decides the level: noise 25 dB below it adds only about 0.01 dB, so the label still
// rounds to -50.
const Room HummingRoom{-75.0, 50, -50.0};

} // namespace

// Walks through a whole check: the click asks for samples, three seconds of room move it on to the
// notes, and the notes end it. The samples are fed directly, so each stage can be read as soon as
// play() returns.
TEST(MicrophoneChecks, InputCheckSetsTheThresholdBetweenTheRoomAndTheNotes) {
    MicrophonePane pane;
    pane.showChoices(withThreshold(50));
    FakeCapture capture(pane);
    QSignalSpy tapping(&pane, &MicrophonePane::samplesWanted);
    QSignalSpy edits(&pane, &ChoicesPane::edited);

    pane.checkButton()->click();
    ASSERT_EQ(tapping.count(), 1);
    EXPECT_TRUE(tapping.at(0).at(0).toBool());
    EXPECT_EQ(pane.checkLine()->text(), QStringLiteral("stay quiet for a moment…"));
    EXPECT_EQ(pane.checkButton()->text(), QStringLiteral("Cancel the check"));

    capture.play(roomTake(HummingRoom, Rate, 3.0, 0, 1));
    EXPECT_EQ(pane.checkLine()->text(), QStringLiteral("now play a few notes, one at a time…"));
    // The room is the hum and the noise together, a little above -50 dBFS.
    EXPECT_EQ(pane.noiseFloorLabel()->text(), QStringLiteral("-50 dBFS"));
    // Hearing the room only measures; the threshold is not touched until the notes have been heard
    // too.
    EXPECT_TRUE(edits.isEmpty());

    capture.play(notesTake(HummingRoom, {0.3, 0.2, 0.4, 0.25}, 1.4, Rate, capture.samples(), 2));
    EXPECT_EQ(pane.checkLine()->text(), QStringLiteral("hum at 50 Hz"));
    EXPECT_EQ(pane.checkLine()->accessibleName(), pane.checkLine()->text());
    EXPECT_FALSE(pane.inputCheck().running());
    EXPECT_EQ(pane.checkButton()->text(), QStringLiteral("Check my input"));
    // The second signal carries false: the pane gives the samples back once the check is over.
    ASSERT_EQ(tapping.count(), 2);
    EXPECT_FALSE(tapping.at(1).at(0).toBool());

    // The quietest note (0.2 at its peak) is some 22 dB over the room.
    Settings read;
    pane.readChoices(read);
    const double gate = thresholdToDbfs(read.microphone.threshold);
    // The gate has to lie more than 6 dB above the room, so over -44 dBFS, and below -25. A peak
    // of 0.2 is about -14 dBFS.
    EXPECT_GT(gate - 6.0, -50.0);
    EXPECT_LT(gate, -25.0);
    EXPECT_FALSE(edits.isEmpty());
}

TEST(MicrophoneChecks, InputCheckLeavesTheThresholdAloneWhenCancelledOrNothingIsHeard) {
    struct Case {
        const char* name;
        double roomSeconds;
        std::vector<double> notes; // played after the room
        bool cancel;               // pressed again after the sound
        bool hide;                 // the tab left instead
        const char* said;
    };
    // The last case's notes peak at 0.0002, about -74 dBFS, which is under the room's -70, so they
    // end like no notes at all.
    const Case cases[] = {
        {"cancelled while the room is heard",
         1.0,
         {},
         true,
         false,
         "check cancelled: nothing changed"},
        {"cancelled while the notes are played",
         3.0,
         {0.3, 0.3},
         true,
         false,
         "check cancelled: nothing changed"},
        {"another tab shown", 3.0, {0.3}, false, true, "check cancelled: nothing changed"},
        {"no note played", 3.0, {}, false, false, "input too quiet: raise the input gain"},
        {"notes too quiet to stand out",
         3.0,
         {0.0002, 0.0002, 0.0002, 0.0002},
         false,
         false,
         "input too quiet: raise the input gain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MicrophonePane pane;
        // The pane must really be shown, since hiding a widget that was never visible sends no
        // hide event and the case of the other tab would test nothing.
        pane.show();
        pane.showChoices(withThreshold(37));
        FakeCapture capture(pane);
        QSignalSpy edits(&pane, &ChoicesPane::edited);
        pane.checkButton()->click();
        capture.play(roomTake({-70.0}, Rate, c.roomSeconds, 0, 3));
        // Only the first case skips this, as it is cancelled after one second of room. The cases
        // cancelled or hidden later use 0.5 instead of 1.4, which leaves the check still running
        // when it is broken off.
        if (!c.notes.empty() || !c.cancel) {
            // Without notes the stretch is the room alone for as long.
            capture.play(c.notes.empty()
                             ? roomTake({-70.0}, Rate, 6.0, capture.samples(), 4)
                             : notesTake({-70.0}, c.notes, c.cancel || c.hide ? 0.5 : 1.4, Rate,
                                         capture.samples(), 4));
        }
        if (c.cancel)
            pane.checkButton()->click();
        if (c.hide)
            pane.hide();
        EXPECT_FALSE(pane.inputCheck().running());
        EXPECT_EQ(pane.checkLine()->text(), QString::fromUtf8(c.said));
        Settings read;
        pane.readChoices(read);
        // However the check ended, the threshold is still the 37 shown at the start and no edit
        // was announced.
        EXPECT_EQ(read.microphone.threshold, 37);
        EXPECT_TRUE(edits.isEmpty());
    }
}

TEST(MicrophoneChecks, InputCheckEndsWhenTheInputDeliversNothing) {
    MicrophonePane pane;
    pane.showChoices(withThreshold(50));
    QSignalSpy noInput(&pane.inputCheck(), &InputCheckRun::noInput);
    pane.checkButton()->click();
    // No samples are fed here, so the check has to give up by its own timer; this wait runs the
    // event loop in real time, up to three times the limit.
    ASSERT_TRUE(noInput.wait(InputCheckRun::SilentInputMs * 3));
    EXPECT_EQ(pane.checkLine()->text(),
              QStringLiteral("no sound from the input: check the device and channel"));
    EXPECT_EQ(pane.checkButton()->text(), QStringLiteral("Check my input"));
}

namespace {

// The speakers and the microphone: each click asked for leaves a few
// milliseconds later and comes back `tripMs` after that, or not at all.
class FakeLoop : public QObject {
public:
    FakeLoop(MicrophonePane& pane, double tripMs, bool heard)
        : m_pane(pane), m_capture(pane), m_tripMs(tripMs), m_heard(heard) {
        // Some room sound goes in before any click, so the capture clock is already running when
        // the measuring starts.
        m_capture.play(roomTake({-65.0}, Rate, 0.3, 0, 5));
        // The zero timer puts the answer off until the event loop runs again, so the pane has
        // finished emitting clickWanted before clickSent and the samples reach it. With this as
        // context, no answer comes after the loop is gone.
        connect(&pane, &MicrophonePane::clickWanted, this,
                [this] { QTimer::singleShot(0, this, [this] { answer(); }); });
    }
    int clicks() const { return m_clicks; }

private:
    // Reports the click as sent 3 ms after the current capture time, then feeds a quarter second
    // of room in which the click may be mixed. The sending time has to be known before the sound
    // arrives.
    void answer() {
        ++m_clicks;
        const qint64 sentMs = m_capture.nowMs() + 3;
        m_pane.clickSent(sentMs);
        std::vector<float> back =
            roomTake({-65.0}, Rate, 0.25, m_capture.samples(), 6 + static_cast<unsigned>(m_clicks));
        if (m_heard) {
            const std::vector<float> click = clickSound(Rate, 0.1);
            // Counted from the start of the block, hence the 3 ms again: a trip of 42 ms puts the
            // click at 45 * 48 = sample 2160. The whole click must fit in the 12000 samples of the
            // block, as the loop below does not check.
            const auto at = static_cast<std::size_t>((3.0 + m_tripMs) * Rate / 1000.0);
            for (std::size_t i = 0; i < click.size(); ++i)
                back[at + i] += click[i];
        }
        m_capture.play(back);
    }

    MicrophonePane& m_pane;
    FakeCapture m_capture;
    double m_tripMs;
    bool m_heard;
    int m_clicks = 0;
};

} // namespace

TEST(MicrophoneChecks, LatencyCheckTellsTheMedianRoundTripAndKeepsIt) {
    MicrophonePane pane;
    pane.showChoices(Settings());
    EXPECT_EQ(pane.latencyLabel()->accessibleName(), QStringLiteral("Latency: not measured"));
    FakeLoop loop(pane, 42.0, true);
    QSignalSpy done(&pane.latencyCheck(), &LatencyCheckRun::finished);
    QSignalSpy edits(&pane, &ChoicesPane::edited);
    pane.latencyButton()->click();
    EXPECT_EQ(pane.latencyButton()->text(), QStringLiteral("Stop measuring"));
    // Waiting also runs the event loop that FakeLoop's timers need. The limit is twice the time in
    // which all the clicks could be listened for.
    ASSERT_TRUE(done.wait(LatencyCheckRun::Clicks * LatencyCheckRun::HearWithinMs * 2));
    EXPECT_EQ(loop.clicks(), LatencyCheckRun::Clicks);
    // The window's first cycles are faint: found within a millisecond.
    Settings read;
    pane.readChoices(read);
    EXPECT_GE(read.microphone.latencyMs, 42);
    EXPECT_LE(read.microphone.latencyMs, 43);
    EXPECT_EQ(pane.checkLine()->text(),
              QStringLiteral("round trip: %1 ms").arg(read.microphone.latencyMs));
    EXPECT_EQ(pane.checkLine()->accessibleName(), pane.checkLine()->text());
    EXPECT_EQ(pane.latencyLabel()->text(), QStringLiteral("%1 ms").arg(read.microphone.latencyMs));
    EXPECT_EQ(pane.latencyLabel()->accessibleName(),
              QStringLiteral("Latency: %1 ms").arg(read.microphone.latencyMs));
    // The whole run is one edit, not one for each click.
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(pane.latencyButton()->text(), QStringLiteral("Measure latency"));
}

TEST(MicrophoneChecks, LatencyCheckSaysSoWhenNoClickComesBack) {
    MicrophonePane pane;
    Settings measured;
    // A latency from before, which a failed measurement must leave in the label and in the
    // choices.
    measured.microphone.latencyMs = 35;
    pane.showChoices(measured);
    EXPECT_EQ(pane.latencyLabel()->text(), QStringLiteral("35 ms"));
    // With heard false the clicks are counted and reported as sent but never mixed in, so the trip
    // of 0.0 has no effect.
    FakeLoop loop(pane, 0.0, false);
    QSignalSpy done(&pane.latencyCheck(), &LatencyCheckRun::finished);
    QSignalSpy edits(&pane, &ChoicesPane::edited);
    pane.latencyButton()->click();
    ASSERT_TRUE(done.wait(LatencyCheckRun::Clicks * LatencyCheckRun::HearWithinMs * 2));
    EXPECT_EQ(pane.checkLine()->text(),
              QStringLiteral("no click heard: check that the speakers can reach the microphone"));
    EXPECT_EQ(pane.latencyLabel()->text(), QStringLiteral("35 ms"));
    Settings read;
    pane.readChoices(read);
    EXPECT_EQ(read.microphone.latencyMs, 35);
    EXPECT_TRUE(edits.isEmpty());
}
