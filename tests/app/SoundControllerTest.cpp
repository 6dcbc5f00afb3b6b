// The sound as the main window drives it: the player is made only when
// sound is first wanted, it gets the user's choices, and positions clicked
// outside a drill sound at their pitch.
#include "FretboardView.h"
#include "SoundController.h"
#include "WindowFixture.h"

#include <QSignalSpy>

#include <vector>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// What a player was told, kept after the controller has destroyed it.
struct PlayerLog {
    std::vector<int> played;
    Instrument instrument = Instrument::Steel;
    int volume = -1;
    bool enabled = false;
    SoundPlayer::StatusHandler status;
    int made = 0;
};

class FakePlayer : public SoundPlayer {
public:
    explicit FakePlayer(PlayerLog& log) : m_log(log) {}
    void play(int midiNote) override { m_log.played.push_back(midiNote); }
    void setInstrument(Instrument instrument) override { m_log.instrument = instrument; }
    void setVolume(int percent) override { m_log.volume = percent; }
    void setEnabled(bool enabled) override { m_log.enabled = enabled; }
    void setStatusHandler(StatusHandler handler) override { m_log.status = std::move(handler); }
    QString statusText() const override { return QStringLiteral("Sound: starting"); }

private:
    PlayerLog& m_log;
};

SoundController::Loader fakeLoader(PlayerLog& log) {
    return [&log](QString*) {
        ++log.made;
        return std::make_unique<FakePlayer>(log);
    };
}

TEST(SoundController, MakesThePlayerOnlyWhenSoundIsWantedAndGivesItTheChoices) {
    PlayerLog log;
    SoundController sound(nullptr, fakeLoader(log));
    QSignalSpy status(&sound, &SoundController::statusChanged);
    Settings off;
    off.sound.enabled = false;
    sound.apply(off);
    sound.warmUp();
    sound.play(45);
    EXPECT_EQ(log.made, 0); // sound off: no module loaded at all

    Settings electric;
    electric.skin = "fender";
    electric.sound.volume = 30;
    sound.apply(electric);
    EXPECT_EQ(log.made, 0);
    sound.warmUp();
    ASSERT_EQ(log.made, 1);
    EXPECT_TRUE(log.enabled);
    EXPECT_EQ(log.volume, 30);
    EXPECT_EQ(log.instrument, Instrument::Electric); // following the electric skin
    EXPECT_EQ(sound.statusText(), QStringLiteral("Sound: starting"));
    log.status(true, QStringLiteral("Sound: guitar samples on test"));
    EXPECT_EQ(sound.statusText(), QStringLiteral("Sound: guitar samples on test"));
    EXPECT_EQ(status.count(), 2);

    sound.play(Position{6, 5});
    sound.play(Position{0, 5}); // off the board: nothing
    EXPECT_EQ(log.played, std::vector<int>{45});
    Settings silent = electric;
    silent.sound.volume = 0;
    sound.apply(silent);
    sound.play(45);
    EXPECT_EQ(log.played.size(), 1u);
    EXPECT_EQ(log.made, 1);
}

TEST(SoundController, TheInstrumentFollowsTheSkinUnlessOneIsChosen) {
    const struct {
        const char* skin;
        Settings::Instrument chosen;
        Instrument expected;
    } cases[] = {
        {"classical", Settings::Instrument::FollowSkin, Instrument::Nylon},
        {"fender", Settings::Instrument::FollowSkin, Instrument::Electric},
        {"fender", Settings::Instrument::Nylon, Instrument::Nylon},
        {"classical", Settings::Instrument::Steel, Instrument::Steel},
        {"classical", Settings::Instrument::Electric, Instrument::Electric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        Settings s;
        s.skin = c.skin;
        s.sound.instrument = c.chosen;
        EXPECT_EQ(SoundController::instrumentFor(s), c.expected);
    }
}

// No module or no device: one line says so, the module is looked for once,
// and playing stays harmless.
TEST(SoundController, WithoutAPlayerSoundIsOffWithAReason) {
    int tries = 0;
    SoundController sound(nullptr, [&tries](QString* why) {
        ++tries;
        *why = QStringLiteral("Sound is off: the sound module is not installed.");
        return std::unique_ptr<SoundPlayer>();
    });
    sound.apply(Settings{});
    sound.play(40);
    sound.warmUp();
    sound.play(64);
    EXPECT_EQ(tries, 1);
    EXPECT_FALSE(sound.loaded());
    EXPECT_EQ(sound.statusText(), QStringLiteral("Sound is off: the sound module is not installed."));
    // The program's own loader, from a folder without the module, says the same.
    QString why;
    EXPECT_EQ(SoundController::loadModule(&why), nullptr);
    EXPECT_FALSE(why.isEmpty());
}

class WindowSoundTest : public WindowFixture {
protected:
    void SetUp() override {
        openWindow();
        window->sound().setLoader(fakeLoader(log));
    }
    PlayerLog log;
};

TEST_F(WindowSoundTest, AClickOutsideADrillPlaysThePositionAndTheHoverGetsReady) {
    FretboardView* board = window->fretboard();
    EXPECT_EQ(log.made, 0); // nothing at start-up
    Q_EMIT board->notePreviewed(QStringLiteral("a1"), 6, QStringLiteral("A"));
    EXPECT_EQ(log.made, 1);
    Q_EMIT board->positionPressed(Position{6, 5});
    Q_EMIT board->positionPressed(Position{1, 0});
    EXPECT_EQ(log.played, (std::vector<int>{45, 64}));

    // Not when the user turned it off, and not as an answer in a drill.
    Settings quiet = window->settings();
    quiet.sound.playOnClick = false;
    window->applySettings(quiet);
    Q_EMIT board->positionPressed(Position{6, 5});
    Settings loud = window->settings();
    loud.sound.playOnClick = true;
    loud.setOption(Settings::ShowInfo, false);
    window->applySettings(loud);
    engine().toggleStartStop();
    ASSERT_TRUE(engine().running());
    const std::size_t before = log.played.size();
    Q_EMIT board->positionPressed(Position{6, 5});
    EXPECT_EQ(log.played.size(), before);
    EXPECT_EQ(log.played.size(), 2u);
}

} // namespace
