/*
 * Keeps the sound choices, the instrument and the set of listeners, and passes them to a player
 * loaded from a module on first need. Choices and instrument are stored whether or not a player
 * exists, and player() hands them over once loading succeeds, so they may be set before or after
 * it. Loading is tried a single time; after a failure playing does nothing and the reason remains
 * as the status text. What the player and its listener report comes back as signals of this
 * object.
 */
#include "app/SoundController.h"

#include "model/Skin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kelvaro {

namespace {

// Only a guitar follows the chosen voice: with Steel chosen, a ukulele still gets Nylon.
SoundVoice voiceOf(InstrumentFamily family, SoundVoice guitarVoice) {
    switch (family) {
    case InstrumentFamily::Bass:
        return SoundVoice::Bass;
    case InstrumentFamily::Ukulele:
        return SoundVoice::Nylon;
    case InstrumentFamily::Guitar:
        break;
    }
    return guitarVoice;
}

} // namespace

// Nothing is loaded here; the loader first runs inside player().
SoundController::SoundController(QObject* parent, Loader loader)
    : QObject(parent), m_loader(loader ? std::move(loader) : Loader(&loadModule)) {}

SoundController::~SoundController() = default;

SoundVoice SoundController::guitarVoiceFor(const Settings& settings) {
    switch (settings.sound.voice) {
    case Settings::Voice::Nylon:
        return SoundVoice::Nylon;
    case Settings::Voice::Steel:
        return SoundVoice::Steel;
    case Settings::Voice::Electric:
        return SoundVoice::Electric;
    case Settings::Voice::FollowSkin:
        break;
    }
    // With FollowSkin the skin's picture decides between Electric and Nylon, so Steel comes from
    // an explicit choice alone.
    return skinOrClassical(settings.skin).picture == "electric" ? SoundVoice::Electric
                                                                : SoundVoice::Nylon;
}

SoundVoice SoundController::voiceFor(const Settings& settings, InstrumentFamily family) {
    return voiceOf(family, guitarVoiceFor(settings));
}

void SoundController::apply(const Settings& settings) {
    m_choices = settings.sound;
    // Kept apart from m_voice, so that setInstrument() can go from a bass back to a guitar without
    // needing the settings again.
    m_guitarVoice = guitarVoiceFor(settings);
    m_voice = voiceOf(m_instrument.family, m_guitarVoice);
    if (!m_player)
        return;
    m_player->setEnabled(m_choices.enabled);
    m_player->setVolume(m_choices.volume);
    m_player->setInstrument(m_voice);
}

// A listener already running hears the new range at once; a change of
// instrument is rare enough that restarting the input does no harm.
void SoundController::setInstrument(const Instrument& instrument) {
    m_instrument = instrument;
    m_voice = voiceOf(instrument.family, m_guitarVoice);
    if (m_player) {
        m_player->setInstrument(m_voice);
        m_player->setNotes(instrument.lowestMidi(), instrument.highestMidi());
    }
    const bool sameRange = m_listenSetup.lowMidi == instrument.lowestMidi() &&
                           m_listenSetup.highMidi == instrument.highestMidi();
    // With nobody listening the stored range may stay old, since listen() builds a fresh setup
    // from m_instrument.
    if (m_listeners == 0 || sameRange)
        return;
    m_listenSetup.lowMidi = instrument.lowestMidi();
    m_listenSetup.highMidi = instrument.highestMidi();
    // m_player is read directly instead of through player(), so a change of instrument does not
    // load the module.
    if (SoundListener* ears = m_player ? m_player->listener() : nullptr)
        ears->startListening(m_listenSetup);
}

void SoundController::warmUp(bool forListening) {
    // Called for the loading alone, which the first note would otherwise have to wait for.
    // forListening loads the player even with sound off.
    if (m_choices.enabled || forListening)
        player();
}

void SoundController::play(int midiNote) {
    // Tested before player() is called, so a note that would be silent does not load the module.
    if (!m_choices.enabled || m_choices.volume == 0)
        return;
    if (SoundPlayer* p = player())
        p->play(midiNote);
}

void SoundController::playAlone(int midiNote) {
    if (!m_choices.enabled || m_choices.volume == 0)
        return;
    if (SoundPlayer* p = player())
        p->playAlone(midiNote);
}

void SoundController::play(Position position) {
    if (m_instrument.playable(position))
        play(m_instrument.soundingMidi(position));
}

SoundPlayer* SoundController::player() {
    if (m_player || m_tried)
        return m_player.get();
    // Set before the attempt, so a failure is remembered: later calls return null at once, without
    // searching the disk or reporting again.
    m_tried = true;
    QString why;
    m_player = m_loader(&why);
    if (!m_player) {
        setStatus(why);
        return nullptr;
    }
    // The handlers go in before the choices below are applied, so a status raised by one of those
    // calls already gets through.
    m_player->setStatusHandler([this](bool, const QString& text) { setStatus(text); });
    m_player->setClickHandler([this](std::int64_t sentMs) { Q_EMIT clickSent(sentMs); });
    if (SoundListener* ears = m_player->listener()) {
        ears->setHeardHandler([this](int midi, double, std::int64_t) { Q_EMIT heard(midi); });
        ears->setLevelHandler([this](double dbfs, const std::optional<PitchReading>& pitch) {
            Q_EMIT inputLevel(dbfs, pitch);
        });
        ears->setInputStatusHandler(
            [this](bool ok, const QString& text) { Q_EMIT inputStatus(ok, text); });
        ears->setInputDevicesHandler(
            [this](const std::vector<InputDevice>& devices) { Q_EMIT inputDevicesFound(devices); });
    }
    m_player->setEnabled(m_choices.enabled);
    m_player->setVolume(m_choices.volume);
    m_player->setInstrument(m_voice);
    m_player->setNotes(m_instrument.lowestMidi(), m_instrument.highestMidi());
    // No handler was in place while the loader made the player, so its present text is fetched
    // once here.
    setStatus(m_player->statusText());
    return m_player.get();
}

void SoundController::tapSamples(bool on) {
    // Turning the tap on may load the module; turning it off only looks at a player that exists,
    // as otherwise there is no handler to replace.
    SoundListener* ears = on ? listener() : (m_player ? m_player->listener() : nullptr);
    if (!ears)
        return;
    if (!on) {
        ears->setSamplesHandler({});
        return;
    }
    ears->setSamplesHandler(
        [this](const std::vector<float>& samples, int sampleRate, std::int64_t timeMs) {
            Q_EMIT inputSamples(samples, sampleRate, timeMs);
        });
}

// The click is wanted even with sound off: the user asked for it.
void SoundController::playClick() {
    if (SoundPlayer* p = player())
        p->playClick();
}

SoundListener* SoundController::listener() {
    SoundPlayer* p = player();
    return p ? p->listener() : nullptr;
}

// Listening does not need the sound output on: a user may answer by playing
// with the trainer silent.
void SoundController::listen(Listener who, bool wanted, const Settings::Microphone& choices) {
    // Each listener sets a bit rather than raising a count, so asking twice is harmless. With
    // m_listeners at 1, a listener of value 1 adds bit 2 and makes 3; when it leaves, 1 remains
    // and the input goes on.
    const unsigned bit = 1u << static_cast<unsigned>(who);
    const unsigned before = m_listeners;
    m_listeners = wanted ? (m_listeners | bit) : (m_listeners & ~bit);
    const ListenSetup setup = setupOf(choices);
    // Compared before m_listenSetup is replaced below; afterwards the two would be equal and new
    // choices would go unnoticed.
    const bool changed = !(setup == m_listenSetup);
    if (wanted)
        m_listenSetup = setup;
    if (m_listeners == 0) {
        // Only the last listener to leave stops the input, and a player that was never loaded is
        // not loaded for this.
        if (before != 0)
            if (SoundListener* ears = m_player ? m_player->listener() : nullptr)
                ears->stopListening();
        return;
    }
    // An earlier listener already asked for this same setup, so a further one joins without a
    // restart.
    if (before != 0 && !changed)
        return;
    SoundListener* ears = listener();
    if (!ears) {
        // After a failed load m_status holds the reason; the general text covers a player that has
        // no listener and no status.
        Q_EMIT inputStatus(false,
                           m_status.isEmpty() ? tr("No input: answer with the mouse.") : m_status);
        return;
    }
    ears->startListening(m_listenSetup);
}

ListenSetup SoundController::setupOf(const Settings::Microphone& choices) const {
    return {QString::fromStdString(choices.device), choices.channel, choices.threshold,
            m_instrument.lowestMidi(), m_instrument.highestMidi()};
}

void SoundController::setStatus(const QString& text) {
    if (text == m_status)
        return;
    m_status = text;
    Q_EMIT statusChanged(text);
}

// Only the program's own folders are searched, never a path from the
// environment: whatever is loaded runs as the program.
std::unique_ptr<SoundPlayer> SoundController::loadModule(QString* why) {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("kelvaro-sound.so");
    // The folder of the program comes first. For a program in /opt/x/bin the second path is
    // /opt/x/bin/../lib/kelvaro/kelvaro-sound.so.
    return loadModuleFrom(
        {dir + QLatin1Char('/') + name, dir + QStringLiteral("/../lib/kelvaro/") + name}, why);
}

// Loading and finding the entry point are told apart: a library that loads
// but lacks the entry point is a module of another build, or a broken copy,
// and QLibrary has no words of its own for that.
std::unique_ptr<SoundPlayer> SoundController::loadModuleFrom(const QStringList& paths,
                                                             QString* why) {
    // The first file that exists decides: if it fails, the search ends with its message instead of
    // going on to the next path. why must not be null, as each failure writes to it; success
    // leaves it untouched.
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the rest of the run: the player's code lives in it.
        auto* library = new QLibrary(path, QCoreApplication::instance());
        if (!library->load()) {
            *why = tr("Sound is off: the sound module could not be loaded (%1).")
                       .arg(library->errorString());
            return nullptr;
        }
        const auto create =
            reinterpret_cast<CreateSoundPlayer>(library->resolve(CreateSoundPlayerSymbol));
        if (!create) {
            *why = tr("Sound is off: the sound module %1 is incomplete or does not match this "
                      "version of Kelvaro.")
                       .arg(QDir::cleanPath(path));
            return nullptr;
        }
        // The module returns a raw pointer, which the unique_ptr takes over; null means that it
        // loaded but could not make a player.
        if (SoundPlayer* made = create())
            return std::unique_ptr<SoundPlayer>(made);
        *why = tr("Sound is off: the sound module could not start.");
        return nullptr;
    }
    *why = tr("Sound is off: the sound module is not installed.");
    return nullptr;
}

} // namespace kelvaro
