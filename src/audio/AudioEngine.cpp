#include "AudioEngine.h"

#include "SoundingPitch.h"

#include <QMediaDevices>

#include <algorithm>

namespace kelvaro {

AudioEngine::AudioEngine(QObject* parent)
    : AudioEngine(&QMediaDevices::defaultAudioOutput, SoundfontLocator(), parent) {}

AudioEngine::AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                         QObject* parent)
    : QObject(parent), m_output(new AudioOutput(std::move(devices), std::move(locator))),
      m_statusText(tr("Sound: starting…")) {
    m_thread.setObjectName(QStringLiteral("audio"));
    m_output->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_output, &AudioOutput::statusChanged, this,
            [this](bool available, const QString& text) {
                m_available = available;
                m_statusText = text;
                Q_EMIT statusChanged();
                if (m_statusHandler)
                    m_statusHandler(available, text);
            });
    m_thread.start();
    QMetaObject::invokeMethod(m_output, &AudioOutput::open, Qt::QueuedConnection);
}

AudioEngine::~AudioEngine() {
    // The output is deleted on its own thread as the thread finishes.
    m_thread.quit();
    m_thread.wait();
}

void AudioEngine::play(int midiNote) {
    if (!m_enabled || m_volume == 0)
        return;
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, midiNote] { output->play(midiNote); }, Qt::QueuedConnection);
}

void AudioEngine::play(Position position) {
    play(SoundingPitch::midiOf(position));
}

void AudioEngine::setInstrument(Instrument instrument) {
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, instrument] { output->setInstrument(instrument); }, Qt::QueuedConnection);
}

void AudioEngine::setVolume(int percent) {
    m_volume = std::clamp(percent, 0, 100);
    postVolume();
}

void AudioEngine::setEnabled(bool enabled) {
    m_enabled = enabled;
    postVolume();
}

void AudioEngine::postVolume() {
    // Disabling mutes at once, cutting off a note that still rings.
    const int volume = m_enabled ? m_volume : 0;
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, volume] { output->setVolume(volume); }, Qt::QueuedConnection);
}

} // namespace kelvaro
