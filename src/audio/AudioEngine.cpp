#include "audio/AudioEngine.h"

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
    : QObject(parent), m_thread(new QThread),
      m_output(new AudioOutput(std::move(devices), std::move(locator))),
      m_input(new AudioInput(std::move(inputs), testInput)), m_ping(this),
      m_statusText(tr("Sound: starting…")) {
    m_thread->setObjectName(QStringLiteral("audio"));
    m_output->moveToThread(m_thread);
    m_input->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_input, &QObject::deleteLater);
    connect(m_output, &AudioOutput::streamingChanged, m_input, &AudioInput::setOutputSounding);
    connectInput();
    connect(m_output, &AudioOutput::statusChanged, this,
            [this](bool available, const QString& text) {
                m_lastAvailable = available;
                m_lastStatus = text;
                m_busy = false;
                if (!m_notAnswering)
                    showStatus(available, text);
            });
    connect(m_output, &AudioOutput::streamingChanged, this, [this](bool streaming) {
        m_busy = streaming;
        if (streaming)
            watchAudioThread();
    });
    connect(m_output, &AudioOutput::answered, this, &AudioEngine::onAnswered);
    m_ping.setInterval(PingMs);
    connect(&m_ping, &QTimer::timeout, this, &AudioEngine::onPingTick);
    m_thread->start();
    QMetaObject::invokeMethod(m_output, &AudioOutput::open, Qt::QueuedConnection);
    watchAudioThread();
}

// A thread stuck in a sound server that does not answer cannot be stopped
// from outside; waiting for it would keep the program from ending. It is
// given a moment, and otherwise left to end with the process (or by itself,
// should the server answer after all, when it deletes what it ran).
AudioEngine::~AudioEngine() {
    disconnect(m_output, nullptr, this, nullptr);
    disconnect(m_input, nullptr, this, nullptr);
    QThread* thread = m_thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->quit();
    if (thread->wait(EndWaitMs))
        delete thread;
}

void AudioEngine::watchAudioThread() {
    if (!m_ping.isActive())
        m_ping.start();
}

void AudioEngine::onPingTick() {
    if (m_pingOutstanding) {
        if (++m_missedTicks >= 2 && !m_notAnswering) {
            m_notAnswering = true;
            showStatus(false, tr("Sound is off: the sound server does not answer."));
        }
        return;
    }
    if (!m_busy) {
        m_ping.stop();
        return;
    }
    m_pingOutstanding = true;
    m_missedTicks = 0;
    QMetaObject::invokeMethod(m_output, &AudioOutput::answer, Qt::QueuedConnection);
}

void AudioEngine::onAnswered() {
    m_pingOutstanding = false;
    m_missedTicks = 0;
    if (m_notAnswering) {
        m_notAnswering = false;
        showStatus(m_lastAvailable, m_lastStatus.isEmpty() ? tr("Sound: starting…") : m_lastStatus);
    }
}

void AudioEngine::showStatus(bool available, const QString& text) {
    m_available = available;
    m_statusText = text;
    Q_EMIT statusChanged();
    if (m_statusHandler)
        m_statusHandler(available, text);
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
    connect(m_input, &AudioInput::samplesCaptured, this,
            [this](const std::vector<float>& samples, int sampleRate, qint64 timeMs) {
                if (m_listening && m_samplesHandler)
                    m_samplesHandler(samples, sampleRate, timeMs);
            });
    connect(m_output, &AudioOutput::clickSent, this, [this](qint64 sentMs) {
        if (m_clickHandler)
            m_clickHandler(sentMs);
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

void AudioEngine::setSamplesHandler(SamplesHandler handler) {
    const bool tapping = static_cast<bool>(handler);
    m_samplesHandler = std::move(handler);
    AudioInput* input = m_input;
    QMetaObject::invokeMethod(
        input, [input, tapping] { input->setTapping(tapping); }, Qt::QueuedConnection);
}

void AudioEngine::playClick() {
    m_busy = true;
    watchAudioThread();
    QMetaObject::invokeMethod(m_output, &AudioOutput::playClick, Qt::QueuedConnection);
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
    m_busy = true;
    watchAudioThread();
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, midiNote, alone] { output->play(midiNote, alone); }, Qt::QueuedConnection);
}

void AudioEngine::setInstrument(SoundVoice instrument) {
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, instrument] { output->setInstrument(instrument); }, Qt::QueuedConnection);
}

void AudioEngine::setNotes(int lowMidi, int highMidi) {
    AudioOutput* output = m_output;
    QMetaObject::invokeMethod(
        output, [output, lowMidi, highMidi] { output->setNotes(lowMidi, highMidi); },
        Qt::QueuedConnection);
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
