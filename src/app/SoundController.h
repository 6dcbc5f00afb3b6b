#pragma once

#include "audio/api/SoundListener.h"
#include "audio/api/SoundPlayer.h"
#include "model/Instrument.h"
#include "model/Position.h"
#include "model/Settings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kelvaro {

// The instrument's voice for the main window: it applies the sound choices,
// plays positions at the instrument's pitch, listens over its range, and makes the player (loading
// the sound module) only when sound is first wanted, so a start-up without sound pays nothing for
// it. The first hover over the fretboard or the start of a drill warms it up, so that the first
// click is heard at once. Without the module or a device sound is off with one line that says why;
// nothing waits or fails.
class SoundController : public QObject {
    Q_OBJECT
public:
    // Makes the player; null with why set when there is none.
    using Loader = std::function<std::unique_ptr<SoundPlayer>(QString* why)>;

    // loader: the program's own module unless a test gives another.
    explicit SoundController(QObject* parent = nullptr, Loader loader = {});
    ~SoundController() override;

    // Another way to make the player, for tests; only before it is made.
    void setLoader(Loader loader) { m_loader = std::move(loader); }

    void apply(const Settings& settings);
    // The instrument whose positions are played and whose notes are
    // listened for; its family picks the voice.
    void setInstrument(const Instrument& instrument);
    // Makes the player now if sound is on, or if the microphone is to be
    // listened to (which needs no sound output).
    void warmUp(bool forListening = false);
    void play(int midiNote);
    // A question's note: it damps the notes before it, so that only the
    // note asked about is heard.
    void playAlone(int midiNote);
    // At the instrument's sounding pitch; nothing for a position it cannot play.
    void play(Position position);
    bool loaded() const { return m_player != nullptr; }
    // What the Sound tab says about the output; empty until sound is used.
    QString statusText() const { return m_status; }

    // Listening: wanted by a drill answered by playing, or by the
    // Microphone tab while it shows. It runs while either wants it, with
    // the microphone choices given last.
    enum class Listener { Drill, Preferences };
    void listen(Listener who, bool wanted, const Settings::Microphone& choices);
    bool listening() const { return m_listeners != 0; }
    // While on, the captured sound itself comes as inputSamples, for the
    // Microphone tab's checks; it costs a copy of every block.
    void tapSamples(bool on);
    // A click through the speakers, for timing the way back through the
    // microphone; clickSent tells when it left.
    void playClick();

    // The guitar voice the choices ask for.
    static SoundVoice guitarVoiceFor(const Settings& settings);
    // What plays: a bass has its own voice and a ukulele the nylon strings;
    // only a guitar follows the choices.
    static SoundVoice voiceFor(const Settings& settings, InstrumentFamily family);
    // Loads the sound module beside the program (or in lib/kelvaro when
    // installed).
    static std::unique_ptr<SoundPlayer> loadModule(QString* why);
    // The first of paths that exists, loaded; null with why set when it
    // cannot be loaded or is not a sound module of this program.
    static std::unique_ptr<SoundPlayer> loadModuleFrom(const QStringList& paths, QString* why);

Q_SIGNALS:
    void statusChanged(const QString& text);
    // A note played on the guitar, as its sounding MIDI note.
    void heard(int midiNote);
    void inputLevel(double dbfs, const std::optional<kelvaro::PitchReading>& pitch);
    void inputStatus(bool ok, const QString& text);
    void inputDevicesFound(const std::vector<kelvaro::InputDevice>& devices);
    void inputSamples(const std::vector<float>& samples, int sampleRate, qint64 timeMs);
    void clickSent(qint64 sentMs);

private:
    SoundPlayer* player();
    SoundListener* listener();
    void setStatus(const QString& text);
    ListenSetup setupOf(const Settings::Microphone& choices) const;

    Loader m_loader;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false; // the module is looked for once
    Settings::Sound m_choices;
    SoundVoice m_guitarVoice = SoundVoice::Nylon;
    Instrument m_instrument;
    SoundVoice m_voice = SoundVoice::Nylon;
    QString m_status;
    unsigned m_listeners = 0; // a bit per Listener that wants listening
    ListenSetup m_listenSetup;
};

} // namespace kelvaro
