// The sound as the main window drives it: the player is made only when
// sound is first wanted, it gets the user's choices, and positions clicked
// outside a drill sound at their pitch.
#include "app/SoundController.h"
#include "WindowFixture.h"
#include "model/InstrumentPresets.h"
#include "views/FretboardView.h"
#include "views/HeardNoteLine.h"
#include "views/PredrawnLabel.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <utility>
#include <vector>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// What the listening side was told.
struct ListenerLog {
    std::vector<ListenSetup> starts;
    int stops = 0;
    SoundListener::HeardHandler heard;
    SoundListener::SamplesHandler samples;
};

class FakeListener : public SoundListener {
public:
    explicit FakeListener(ListenerLog& log) : m_log(log) {}
    std::vector<InputDevice> inputDevices() const override { return {}; }
    void startListening(const ListenSetup& setup) override {
        m_log.starts.push_back(setup);
        m_on = true;
    }
    void stopListening() override {
        ++m_log.stops;
        m_on = false;
    }
    bool listening() const override { return m_on; }
    void setHeardHandler(HeardHandler handler) override { m_log.heard = std::move(handler); }
    void setLevelHandler(LevelHandler) override {}
    void setInputStatusHandler(InputStatusHandler) override {}
    void setInputDevicesHandler(InputDevicesHandler) override {}
    void setSamplesHandler(SamplesHandler handler) override { m_log.samples = std::move(handler); }

private:
    ListenerLog& m_log;
    bool m_on = false;
};

// What a player was told, kept after the controller has destroyed it.
struct PlayerLog {
    std::vector<int> played;
    std::vector<bool> alone; // for each note played, whether it damped the others
    SoundVoice instrument = SoundVoice::Steel;
    std::pair<int, int> notes{-1, -1}; // the lowest and highest the voice is tuned over
    int volume = -1;
    bool enabled = false;
    SoundPlayer::StatusHandler status;
    SoundPlayer::ClickHandler click;
    int clicks = 0;
    int made = 0;
    ListenerLog listener;
};

class FakePlayer : public SoundPlayer {
public:
    explicit FakePlayer(PlayerLog& log) : m_log(log), m_listener(log.listener) {}
    SoundListener* listener() override { return &m_listener; }
    void play(int midiNote) override {
        m_log.played.push_back(midiNote);
        m_log.alone.push_back(false);
    }
    void playAlone(int midiNote) override {
        m_log.played.push_back(midiNote);
        m_log.alone.push_back(true);
    }
    void setInstrument(SoundVoice instrument) override { m_log.instrument = instrument; }
    void setNotes(int lowMidi, int highMidi) override { m_log.notes = {lowMidi, highMidi}; }
    void setVolume(int percent) override { m_log.volume = percent; }
    void setEnabled(bool enabled) override { m_log.enabled = enabled; }
    void setStatusHandler(StatusHandler handler) override { m_log.status = std::move(handler); }
    void playClick() override { ++m_log.clicks; }
    void setClickHandler(ClickHandler handler) override { m_log.click = std::move(handler); }
    QString statusText() const override { return QStringLiteral("Sound: starting"); }

private:
    PlayerLog& m_log;
    FakeListener m_listener;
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
    EXPECT_EQ(log.instrument, SoundVoice::Electric); // following the electric skin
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

TEST(SoundController, TheVoiceFitsTheFamilyAndAGuitarFollowsTheSkinUnlessOneIsChosen) {
    using F = InstrumentFamily;
    const struct {
        const char* skin;
        Settings::Voice chosen;
        InstrumentFamily family;
        SoundVoice expected;
    } cases[] = {
        {"classical", Settings::Voice::FollowSkin, F::Guitar, SoundVoice::Nylon},
        {"fender", Settings::Voice::FollowSkin, F::Guitar, SoundVoice::Electric},
        {"fender", Settings::Voice::Nylon, F::Guitar, SoundVoice::Nylon},
        {"classical", Settings::Voice::Steel, F::Guitar, SoundVoice::Steel},
        {"classical", Settings::Voice::Electric, F::Guitar, SoundVoice::Electric},
        {"classical", Settings::Voice::Steel, F::Bass, SoundVoice::Bass},
        {"fender", Settings::Voice::FollowSkin, F::Bass, SoundVoice::Bass},
        {"fender", Settings::Voice::FollowSkin, F::Ukulele, SoundVoice::Nylon},
        {"classical", Settings::Voice::Electric, F::Ukulele, SoundVoice::Nylon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.skin << " " << static_cast<int>(c.chosen) << " "
                                          << static_cast<int>(c.family));
        Settings s;
        s.skin = c.skin;
        s.sound.voice = c.chosen;
        EXPECT_EQ(SoundController::voiceFor(s, c.family), c.expected);
    }
    EXPECT_EQ(gmProgram(SoundVoice::Bass), 33);
}

Instrument presetOf(const char* keyword) {
    return makeInstrument(InstrumentChoice{keyword, {}, 0, 0});
}

// A position sounds the instrument's own pitch in the voice of its family,
// whichever of the choices and the instrument came first; a position the
// instrument cannot play (off its neck, under the capo) is silent.
TEST(SoundController, PlaysTheInstrumentsPitchInItsVoice) {
    PlayerLog log;
    SoundController sound(nullptr, fakeLoader(log));
    Settings steel;
    steel.sound.voice = Settings::Voice::Steel;
    sound.apply(steel);
    const struct {
        const char* preset;
        int capo;
        Position position;
        int midi; // -1: nothing plays
        SoundVoice voice;
    } cases[] = {
        {"bass5", 0, {5, 0}, 23, SoundVoice::Bass},    // B0
        {"bass5", 0, {4, 0}, 28, SoundVoice::Bass},    // E1
        {"bass5", 0, {6, 0}, -1, SoundVoice::Bass},    // no sixth string
        {"guitar8", 0, {8, 0}, 30, SoundVoice::Steel}, // F#1
        {"guitar8", 0, {8, 25}, -1, SoundVoice::Steel},
        {"ukulele", 0, {4, 0}, 67, SoundVoice::Nylon}, // the re-entrant G4
        {"ukulele", 0, {1, 0}, 69, SoundVoice::Nylon}, // A4
        {"guitar", 2, {6, 1}, -1, SoundVoice::Steel},  // under the capo
        {"guitar", 2, {6, 2}, 42, SoundVoice::Steel},
        {"guitar-drop-d", 0, {6, 0}, 38, SoundVoice::Steel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.preset << " string " << c.position.string << " fret " << c.position.fret);
        Instrument instrument = presetOf(c.preset);
        instrument.capo = c.capo;
        sound.setInstrument(instrument);
        log.played.clear();
        sound.play(c.position);
        EXPECT_EQ(log.played, c.midi < 0 ? std::vector<int>{} : std::vector<int>{c.midi});
        EXPECT_EQ(log.instrument, c.voice);
        // The voice is tuned over the notes of the instrument now set, from
        // the player's first note on.
        EXPECT_EQ(log.notes, std::pair(instrument.lowestMidi(), instrument.highestMidi()));
    }
    // Choices applied while a bass is set leave its voice alone, and are
    // there when a guitar comes back.
    sound.setInstrument(presetOf("bass4"));
    sound.apply(Settings{});
    EXPECT_EQ(log.instrument, SoundVoice::Bass);
    EXPECT_EQ(log.notes.first, 28); // E1
    sound.setInstrument(presetOf("guitar7"));
    EXPECT_EQ(log.instrument, SoundVoice::Nylon);
}

// Listening covers the instrument's notes, and a new instrument restarts a
// listener that runs with its range; one that does not run stays off.
TEST(SoundController, ListensOverTheInstrumentsRange) {
    PlayerLog log;
    SoundController sound(nullptr, fakeLoader(log));
    sound.apply(Settings{});
    sound.setInstrument(presetOf("guitar"));
    using L = SoundController::Listener;
    sound.listen(L::Drill, true, Settings::Microphone{});
    ASSERT_EQ(log.listener.starts.size(), 1u);
    EXPECT_EQ(log.listener.starts[0].lowMidi, 40);
    EXPECT_EQ(log.listener.starts[0].highMidi, 86);
    sound.setInstrument(presetOf("guitar")); // the same range: no restart
    EXPECT_EQ(log.listener.starts.size(), 1u);
    sound.setInstrument(presetOf("bass5"));
    ASSERT_EQ(log.listener.starts.size(), 2u);
    EXPECT_EQ(log.listener.starts[1].lowMidi, 23);
    EXPECT_EQ(log.listener.starts[1].highMidi, presetOf("bass5").highestMidi());
    sound.listen(L::Drill, false, Settings::Microphone{});
    sound.setInstrument(presetOf("ukulele"));
    EXPECT_EQ(log.listener.starts.size(), 2u);
    sound.listen(L::Preferences, true, Settings::Microphone{});
    ASSERT_EQ(log.listener.starts.size(), 3u);
    EXPECT_EQ(log.listener.starts[2].lowMidi, 60);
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
    EXPECT_EQ(sound.statusText(),
              QStringLiteral("Sound is off: the sound module is not installed."));
    // The program's own loader, from a folder without the module, says the same.
    QString why;
    EXPECT_EQ(SoundController::loadModule(&why), nullptr);
    EXPECT_FALSE(why.isEmpty());
}

// Each way the module can be missing or wrong has words of its own.
TEST(SoundController, SaysWhatIsWrongWithTheSoundModule) {
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("kelvaro-sound.so"));
    {
        QFile file(notALibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    const struct {
        const char* name;
        QString path;
        QString says;
    } cases[] = {
        {"not there", dir.filePath(QStringLiteral("missing.so")),
         QStringLiteral("Sound is off: the sound module is not installed.")},
        {"not a library", notALibrary,
         QStringLiteral("Sound is off: the sound module could not be loaded (")},
        {"no entry point", QStringLiteral(KELVARO_INCOMPLETE_MODULE),
         QStringLiteral("Sound is off: the sound module %1 is incomplete or does not match this "
                        "version of Kelvaro.")
             .arg(QStringLiteral(KELVARO_INCOMPLETE_MODULE))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_EQ(SoundController::loadModuleFrom({c.path}, &why), nullptr);
        EXPECT_TRUE(why.startsWith(c.says)) << why.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("Unknown error"))) << why.toStdString();
    }
}

// The drill and the Microphone tab each may want listening; it runs while
// either does, restarts only for other choices, and needs no sound output.
TEST(SoundController, ListensWhileADrillOrTheMicrophoneTabWantsIt) {
    PlayerLog log;
    SoundController sound(nullptr, fakeLoader(log));
    Settings silent;
    silent.sound.enabled = false;
    sound.apply(silent);
    Settings::Microphone mic;
    mic.device = "usb-interface";
    mic.channel = 1;
    using L = SoundController::Listener;
    sound.listen(L::Drill, true, mic);
    ASSERT_EQ(log.listener.starts.size(), 1u);
    EXPECT_EQ(log.listener.starts[0].deviceId, QStringLiteral("usb-interface"));
    EXPECT_EQ(log.listener.starts[0].channel, 1);
    sound.listen(L::Preferences, true, mic); // the same choices: no restart
    EXPECT_EQ(log.listener.starts.size(), 1u);
    mic.threshold = 80;
    sound.listen(L::Preferences, true, mic); // a new threshold: restarted with it
    ASSERT_EQ(log.listener.starts.size(), 2u);
    EXPECT_EQ(log.listener.starts[1].threshold, 80);
    sound.listen(L::Drill, false, mic);
    EXPECT_EQ(log.listener.stops, 0); // the tab still listens
    EXPECT_TRUE(sound.listening());
    sound.listen(L::Preferences, false, mic);
    EXPECT_EQ(log.listener.stops, 1);
    EXPECT_FALSE(sound.listening());
    QSignalSpy heard(&sound, &SoundController::heard);
    log.listener.heard(45, 3.0, 0);
    ASSERT_EQ(heard.count(), 1);
    EXPECT_EQ(heard.at(0).at(0).toInt(), 45);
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

// The window's instrument reaches the sound: a click and each question's
// note sound at its pitch, in its voice.
TEST_F(WindowSoundTest, TheChosenInstrumentSoundsClicksAndQuestions) {
    Settings bass = window->settings();
    bass.instrument = InstrumentChoice{"bass5", {}, 0, 0};
    bass.drillType = static_cast<int>(DrillType::HearNote);
    bass.setOption(Settings::ShowInfo, false);
    window->applySettings(bass);
    Q_EMIT window->fretboard()->positionPressed(Position{5, 0});
    EXPECT_EQ(log.played, std::vector<int>{23});
    EXPECT_EQ(log.instrument, SoundVoice::Bass);
    engine().toggleStartStop();
    fire(drill().questionTimer());
    ASSERT_EQ(log.played.size(), 2u);
    EXPECT_EQ(log.played[1], presetOf("bass5").soundingMidi(engine().question().position));
}

// A drill answered by playing listens while it runs, and a heard note is
// an answer.
TEST_F(WindowSoundTest, ADrillAnsweredByPlayingTakesTheHeardNote) {
    Settings playing = window->settings();
    playing.microphone.answerByPlaying = true;
    playing.setOption(Settings::ShowInfo, false);
    playing.drillType = static_cast<int>(DrillType::NameNote);
    window->applySettings(playing);
    engine().toggleStartStop();
    fire(drill().questionTimer());
    ASSERT_EQ(log.listener.starts.size(), 1u); // from the first question on
    const int asked = Instrument::standardGuitar().soundingMidi(engine().question().position);
    log.listener.heard(asked - 12, 0.0, 0); // an octave down names it too
    EXPECT_EQ(engine().progress().correct, 1);
    engine().toggleStartStop();
    EXPECT_EQ(log.listener.stops, 1);
}

// In the ear drill only the note asked about may be heard: each question's
// note (and its replay) damps what still rings, the previous question's note
// and the correction after a miss; the correction rings on over the
// question's note, and a click outside a drill rings over others as a
// guitar's strings would.
TEST_F(WindowSoundTest, AQuestionsNoteDampsTheNotesBeforeIt) {
    Settings ear = window->settings();
    ear.drillType = static_cast<int>(DrillType::HearNote);
    ear.setOption(Settings::ShowInfo, false);
    ear.setOption(Settings::Shake, false);
    ear.sound.playCorrection = true;
    window->applySettings(ear);
    Q_EMIT window->fretboard()->positionPressed(Position{6, 5});
    engine().toggleStartStop();
    fire(drill().questionTimer());
    const Position asked = engine().question().position;
    engine().replayQuestion();
    drill().answer(Answer::at({asked.string, asked.fret == 0 ? 1 : 0}),
                   InputMethod::Mouse); // a miss
    fire(drill().questionTimer());
    const Instrument guitar = Instrument::standardGuitar();
    const int first = guitar.soundingMidi(asked);
    const int second = guitar.soundingMidi(engine().question().position);
    EXPECT_EQ(log.played, (std::vector<int>{45, first, first, first, second}));
    EXPECT_EQ(log.alone, (std::vector<bool>{false, true, true, false, true}));
}

// The heard line stands under the statistics while a drill listens and
// goes with the drill's stop, a late reading bringing nothing back. It
// follows the statistics, dragged or scaled, clear of the staff.
TEST_F(WindowSoundTest, TheHeardLineShowsWhileADrillListensUnderTheStatistics) {
    Settings playing = window->settings();
    playing.microphone.answerByPlaying = true;
    playing.setOption(Settings::ShowInfo, false);
    playing.drillType = static_cast<int>(DrillType::ShowNote);
    window->applySettings(playing);
    engine().toggleStartStop();
    fire(drill().questionTimer());
    HeardNoteLine* line = window->heardLine();
    ASSERT_NE(line, nullptr);
    const auto standsUnderTheStatistics = [&](double scale) {
        const QRect statistics = window->statistics()->geometry();
        // In line with the statistics' own text.
        EXPECT_EQ(line->x(),
                  statistics.left() + window->statistics()->label(StatisticsLine::Questions)->x());
        EXPECT_EQ(line->y(), statistics.bottom() + std::lround(HeardNoteLine::Gap * scale));
        EXPECT_FALSE(line->geometry().intersects(window->staff()->geometry()));
        EXPECT_EQ(line->font().pixelSize(), std::lround(HeardNoteLine::FontPixels * scale));
    };
    EXPECT_TRUE(line->isVisible());
    standsUnderTheStatistics(1.0);
    Q_EMIT window->sound().inputLevel(-20.0, PitchReading{440.0, 69, 0.0});
    EXPECT_EQ(line->text(), QStringLiteral("heard: A4"));

    window->resize(1920 + 2, 1200 + 2);
    ASSERT_EQ(window->uiScale(), 2.4);
    standsUnderTheStatistics(2.4);
    window->statistics()->move(window->statistics()->pos() + QPoint(300, 120));
    standsUnderTheStatistics(2.4);

    engine().toggleStartStop();
    EXPECT_FALSE(line->isVisible());
    Q_EMIT window->sound().inputLevel(-20.0, PitchReading{440.0, 69, 0.0});
    EXPECT_FALSE(line->isVisible());
}

} // namespace

// The Microphone tab's checks: the captured blocks pass through only while
// tapped, and a click is played with sound off, as the user asked for it.
TEST(SoundController, TapsTheCaptureAndPlaysClicksForTheMicrophoneChecks) {
    PlayerLog log;
    SoundController sound(nullptr, fakeLoader(log));
    Settings off;
    off.sound.enabled = false;
    sound.apply(off);
    QSignalSpy blocks(&sound, &SoundController::inputSamples);
    QSignalSpy sent(&sound, &SoundController::clickSent);

    sound.tapSamples(true);
    ASSERT_TRUE(log.listener.samples);
    log.listener.samples({0.25f, -0.5f}, 44100, 1234);
    ASSERT_EQ(blocks.count(), 1);
    EXPECT_EQ(blocks.at(0).at(0).value<std::vector<float>>(), (std::vector<float>{0.25f, -0.5f}));
    EXPECT_EQ(blocks.at(0).at(1).toInt(), 44100);
    EXPECT_EQ(blocks.at(0).at(2).toLongLong(), 1234);

    sound.playClick();
    EXPECT_EQ(log.clicks, 1);
    ASSERT_TRUE(log.click);
    log.click(5678);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toLongLong(), 5678);

    sound.tapSamples(false);
    EXPECT_FALSE(log.listener.samples);
}
