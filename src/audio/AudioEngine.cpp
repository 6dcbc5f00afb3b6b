#include "AudioEngine.h"

#include "SoundingPitch.h"

#include <QMediaDevices>

#include <algorithm>

namespace kelvaro {

// The test input is read from the environment because it only names a
// sound file to read instead of a microphone: it loads no code and changes
// nothing but what is heard, and it reaches the sound module without the
// program passing a test switch through its start-up.
AudioEngine::AudioEngine(QObject* parent)
    : AudioEngine(&QMediaDevices::defaultAudioOutput, SoundfontLocator(),
                  AudioInput::systemDevices(), qEnvironmentVariable("KELVARO_TEST_INPUT"), parent) {
}

AudioEngine::AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                         QObject* parent)
    : AudioEngine(std::move(devices), std::move(locator), AudioInput::systemDevices(), QString(),
                  parent) {}

AudioEngine::AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                         AudioInput::Devices inputs, const QString& testInput, QObject* parent)
    : QObject(parent), m_output(new AudioOutput(std::move(devices), std::move(locator))),
      m_input(new AudioInput(std::move(inputs), testInput)), m_statusText(tr("Sound: starting…")) {
    m_thread.setObjectName(QStringLiteral("audio"));
    m_output->moveToThread(&m_thread);
    m_input->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(&m_thread, &QThread::finished, m_input, &QObject::deleteLater);
    connect(m_output, &AudioOutput::streamingChanged, m_input, &AudioInput::setOutputSounding);
    connectInput();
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

void AudioEngine::connectInput() {
    connect(m_input, &AudioInput::heard, this, [this](int midi, double cents, qint64 onsetMs) {
        if (m_listening && m_heardHandler)
            m_heardHandler(midi, cents, onsetMs);
    });
    connect(m_input, &AudioInput::levelChanged, this,
            [this](double dbfs, const std::optional<PitchReading>& pitch) {
                if (m_listening && m_levelHandler)
                    m_levelHandler(dbfs, pitch);
            });
    connect(m_input, &AudioInput::statusChanged, this, [this](bool ok, const QString& text) {
        if (m_inputStatusHandler)
            m_inputStatusHandler(ok, text);
    });
    connect(m_input, &AudioInput::devicesFound, this,
            [this](const std::vector<InputDevice>& devices) {
                m_inputDevices = devices;
                if (m_inputDevicesHandler)
                    m_inputDevicesHandler(m_inputDevices);
            });
}

// What was heard before a stop may still be on its way from the audio
// thread; the handlers drop it rather than answer a drill that has moved on.
void AudioEngine::startListening(const ListenSetup& setup) {
    m_listening = true;
    AudioInput* input = m_input;
    QMetaObject::invokeMethod(
        input, [input, setup] { input->start(setup); }, Qt::QueuedConnection);
}

void AudioEngine::stopListening() {
    m_listening = false;
    QMetaObject::invokeMethod(m_input, &AudioInput::stop, Qt::QueuedConnection);
}

void AudioEngine::play(int midiNote) {
    post(midiNote, false);
}

void AudioEngine::playAlone(int midiNote) {
    post(midiNote, true);
}

void AudioEngine::post(int midiNote, bool alone) {
    if (!m_enabled || m_volume == 0)
        return;
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, midiNote, alone] { output->play(midiNote, alone); }, Qt::QueuedConnection);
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
