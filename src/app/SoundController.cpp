#include "SoundController.h"

#include "Skin.h"
#include "SoundingPitch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace kelvaro {

SoundController::SoundController(QObject* parent, Loader loader)
    : QObject(parent), m_loader(loader ? std::move(loader) : Loader(&loadModule)) {}

SoundController::~SoundController() = default;

Instrument SoundController::instrumentFor(const Settings& settings) {
    switch (settings.sound.instrument) {
    case Settings::Instrument::Nylon:
        return Instrument::Nylon;
    case Settings::Instrument::Steel:
        return Instrument::Steel;
    case Settings::Instrument::Electric:
        return Instrument::Electric;
    case Settings::Instrument::FollowSkin:
        break;
    }
    return skinOrClassical(settings.skin).picture == "electric" ? Instrument::Electric
                                                                : Instrument::Nylon;
}

void SoundController::apply(const Settings& settings) {
    m_choices = settings.sound;
    m_instrument = instrumentFor(settings);
    if (!m_player)
        return;
    m_player->setEnabled(m_choices.enabled);
    m_player->setVolume(m_choices.volume);
    m_player->setInstrument(m_instrument);
}

void SoundController::warmUp() {
    if (m_choices.enabled)
        player();
}

void SoundController::play(int midiNote) {
    if (!m_choices.enabled || m_choices.volume == 0)
        return;
    if (SoundPlayer* p = player())
        p->play(midiNote);
}

void SoundController::play(Position position) {
    if (position.onBoard())
        play(SoundingPitch::midiOf(position));
}

SoundPlayer* SoundController::player() {
    if (m_player || m_tried)
        return m_player.get();
    m_tried = true;
    QString why;
    m_player = m_loader(&why);
    if (!m_player) {
        setStatus(why);
        return nullptr;
    }
    m_player->setStatusHandler([this](bool, const QString& text) { setStatus(text); });
    m_player->setEnabled(m_choices.enabled);
    m_player->setVolume(m_choices.volume);
    m_player->setInstrument(m_instrument);
    setStatus(m_player->statusText());
    return m_player.get();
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
    for (const QString& path : {dir + QLatin1Char('/') + name,
                                dir + QStringLiteral("/../lib/kelvaro/") + name}) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded for the rest of the run: the player's code lives in it.
        auto* library = new QLibrary(path, QCoreApplication::instance());
        const auto create =
            reinterpret_cast<CreateSoundPlayer>(library->resolve(CreateSoundPlayerSymbol));
        if (!create) {
            *why = QStringLiteral("Sound is off: the sound module could not be loaded (%1).")
                       .arg(library->errorString());
            return nullptr;
        }
        if (SoundPlayer* made = create())
            return std::unique_ptr<SoundPlayer>(made);
        *why = QStringLiteral("Sound is off: the sound module could not start.");
        return nullptr;
    }
    *why = QStringLiteral("Sound is off: the sound module is not installed.");
    return nullptr;
}

} // namespace kelvaro
