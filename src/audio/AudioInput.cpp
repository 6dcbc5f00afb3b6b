/*
 * Captures one input channel, from a device or a WAV file, and turns it into notes, levels and
 * pitch readings sent out as signals. start() ends what ran before and sets up one of the two
 * sources. From then on readyRead or the file timer brings in bytes, the ChannelExtractor reduces
 * them to one channel, and both paths meet in process(), which feeds the NoteListener. Times are
 * steady_clock milliseconds from nowMs(). Failures go through fail(), which stops the capture
 * before it reports. The listener outlives a stop and is reused when it still fits.
 */
#include "audio/AudioInput.h"

#include <cmath>

#include "pitch/NoteListener.h"
#include "pitch/WavReader.h"

#include <QAudioSource>
#include <QFileInfo>
#include <QMediaDevices>

#include <chrono>
#include <limits>

namespace kelvaro {

AudioInput::Devices AudioInput::systemDevices() {
    return {&QMediaDevices::audioInputs, &QMediaDevices::defaultAudioInput};
}

// The steady clock does not jump when the system time is set, so block times, onsets and the echo
// limit can be compared with each other.
std::int64_t AudioInput::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

AudioInput::AudioInput(Devices devices, QString testFile)
    : m_devices(std::move(devices)), m_testFile(std::move(testFile)), m_fileTimer(this) {
    m_fileTimer.setTimerType(Qt::PreciseTimer);
    m_fileTimer.setInterval(FilePeriodMs);
    connect(&m_fileTimer, &QTimer::timeout, this, &AudioInput::feedFile);
}

AudioInput::~AudioInput() {
    stop();
}

// A wanted device that is not there is no failure while a default exists: choose() notes it in
// missing, and the status text then names both.
void AudioInput::start(const ListenSetup& setup) {
    stop();
    if (!m_testFile.isEmpty()) {
        startFile(setup);
        return;
    }
    const QList<QAudioDevice> devices =
        m_devices.inputs ? m_devices.inputs() : QList<QAudioDevice>();
    // The list goes out before a device is picked, so it arrives even when picking or opening one
    // fails.
    Q_EMIT devicesFound(scan(devices));
    QString missing;
    const QAudioDevice device = choose(devices, setup.deviceId, &missing);
    if (device.isNull()) {
        fail(missing.isEmpty() ? tr("No input device: answer with the mouse.")
                               : tr("%1 is not connected and there is no other input: answer with "
                                    "the mouse.")
                                     .arg(setup.deviceId));
        return;
    }
    startDevice(device, setup, missing);
}

// A device counts as the default if it says so itself or shares its id with the one from
// defaultInput. A channel count below 1 is reported as 1.
std::vector<InputDevice> AudioInput::scan(const QList<QAudioDevice>& devices) const {
    std::vector<InputDevice> found;
    found.reserve(static_cast<std::size_t>(devices.size()));
    const QAudioDevice fallback =
        m_devices.defaultInput ? m_devices.defaultInput() : QAudioDevice();
    for (const QAudioDevice& device : devices) {
        if (device.isNull())
            continue;
        // The preferred format has the channels the input really has; the
        // maximum is what the sound server would make up by upmixing.
        found.push_back({QString::fromUtf8(device.id()), device.description(),
                         std::max(1, device.preferredFormat().channelCount()),
                         device.isDefault() || device.id() == fallback.id()});
    }
    return found;
}

// The id is what the settings file keeps: descriptions repeat when two
// identical interfaces are plugged in and change with the desktop's
// language, while PulseAudio's and ALSA's ids stay the same across runs. A
// description still matches, for a settings file written by hand.
QAudioDevice AudioInput::choose(const QList<QAudioDevice>& devices, const QString& id,
                                QString* missing) const {
    // An empty id asks for the default and leaves missing untouched.
    if (!id.isEmpty()) {
        const QByteArray wanted = id.toUtf8();
        for (const QAudioDevice& device : devices) {
            if (device.id() == wanted)
                return device;
        }
        // A second pass, so that a description matching early in the list cannot win over an id
        // further down.
        for (const QAudioDevice& device : devices) {
            if (device.description() == id)
                return device;
        }
        *missing = id;
    }
    return m_devices.defaultInput ? m_devices.defaultInput() : QAudioDevice();
}

void AudioInput::startDevice(const QAudioDevice& device, const ListenSetup& setup,
                             const QString& missing) {
    // Float spares a conversion; any format the device prefers will do, as
    // the extractor reads them all.
    QAudioFormat format = device.preferredFormat();
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!format.isValid()) {
        fail(tr("%1 offers no sound format Kelvaro can read: answer with the mouse.")
                 .arg(device.description()));
        return;
    }
    // A new extractor drops any partial frame left from the last capture, and the negative clock
    // makes the first block set the time.
    m_extractor = ChannelExtractor(format, setup.channel);
    m_deviceClockMs = -1.0;
    makeListener(format.sampleRate(), setup);
    m_source = std::make_unique<QAudioSource>(device, format);
    // bytesForDuration() counts in microseconds, hence the factor: 20 ms of mono float at 48000 Hz
    // are 960 frames or 3840 bytes.
    m_source->setBufferSize(format.bytesForDuration(qint64{DeviceBufferMs} * 1000));
    connect(m_source.get(), &QAudioSource::stateChanged, this, &AudioInput::checkDevice);
    m_io = m_source->start();
    if (!m_io || m_source->error() != QAudio::NoError) {
        fail(tr("%1 could not be opened (in use, or access refused): answer with the mouse.")
                 .arg(device.description()));
        return;
    }
    connect(m_io, &QIODevice::readyRead, this, &AudioInput::readDevice);
    // Room for 100 ms, five times the buffer asked for above, so one read can take all that has
    // gathered there.
    m_raw.resize(static_cast<std::size_t>(format.bytesForDuration(qint64{100} * 1000)));
    m_sourceName = device.description();
    // Asked of the extractor, not of the setup, because the channel may have been lowered to fit
    // the device. The text counts from 1.
    const int channel = m_extractor.channel() + 1;
    Q_EMIT statusChanged(
        true, missing.isEmpty() ? tr("Listening to %1, channel %2").arg(m_sourceName).arg(channel)
                                : tr("%1 is not connected; listening to %2, channel %3")
                                      .arg(missing, m_sourceName)
                                      .arg(channel));
}

void AudioInput::checkDevice() {
    if (!m_source)
        return;
    // A state change without an error, or with a lesser one such as an underrun, leaves the
    // capture running.
    switch (m_source->error()) {
    case QAudio::OpenError:
        fail(tr("%1 could not be opened (in use, or access refused): answer with the mouse.")
                 .arg(m_sourceName));
        break;
    case QAudio::FatalError:
    case QAudio::IOError:
        fail(tr("%1 stopped working: answer with the mouse.").arg(m_sourceName));
        break;
    default:
        break;
    }
}

// A block that fills m_raw may have left data behind, so the loop reads again; a shorter one ends
// it.
void AudioInput::readDevice() {
    if (!m_io)
        return;
    for (;;) {
        const qint64 got = m_io->read(m_raw.data(), qint64(m_raw.size()));
        if (got <= 0)
            return;
        const std::vector<float>& samples = m_extractor.extract(m_raw.data(), got);
        // The samples were captured over the time they last; the clock is
        // set again only when it has drifted far from the wall clock.
        const double lastedMs =
            static_cast<double>(samples.size()) * 1000.0 / m_extractor.format().sampleRate();
        // For example, 960 samples at 48000 Hz last 20 ms. Read at 10000, the first block is
        // stamped 9980 and the clock moves on to 10000. If the next is read at 10035, capturedMs
        // is 10015; that is only 15 ms off, so the block is still stamped 10000.
        const double capturedMs = double(nowMs()) - lastedMs;
        if (m_deviceClockMs < 0 || std::abs(m_deviceClockMs - capturedMs) > MaxClockDriftMs)
            m_deviceClockMs = capturedMs;
        process(samples, std::int64_t(m_deviceClockMs));
        m_deviceClockMs += lastedMs;
        if (got < qint64(m_raw.size()))
            return;
    }
}

// The file plays from the moment listening starts, each sample fed once
// its time has come, exactly as a microphone would have delivered it.
void AudioInput::startFile(const ListenSetup& setup) {
    // The file is read once and kept for later starts. A failed read leaves m_fileAudio empty, so
    // the next start() tries again.
    if (!m_fileAudio) {
        WavReader::Result read = WavReader::readFile(m_testFile.toStdString());
        if (!read.ok()) {
            fail(tr("Test input: %1").arg(QString::fromStdString(read.error)));
            return;
        }
        m_fileAudio = std::make_unique<WavAudio>(std::move(*read.audio));
    }
    // The reader mixes a file down to one channel.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(m_fileAudio->sampleRate);
    m_extractor = ChannelExtractor(format, setup.channel);
    m_deviceClockMs = -1.0;
    makeListener(format.sampleRate(), setup);
    m_filePos = 0;
    m_fileStartMs = nowMs();
    m_fileTimer.start();
    m_sourceName = QFileInfo(m_testFile).fileName();
    Q_EMIT devicesFound({InputDevice{m_testFile, m_sourceName, 1, true}});
    Q_EMIT statusChanged(true, tr("Listening to the test input %1").arg(m_sourceName));
}

// The amount follows from the time passed, not from the number of ticks, so a late tick feeds more
// and loses nothing. At 48000 Hz, 25 ms after the start, due is 1200; with m_filePos at 480, 720
// samples go out, stamped 10 ms after the start.
void AudioInput::feedFile() {
    const std::vector<float>& all = m_fileAudio->samples;
    const int rate = m_fileAudio->sampleRate;
    const std::int64_t startMs = m_fileStartMs.load();
    const auto due = std::min(all.size(), std::size_t((nowMs() - startMs) * rate / 1000));
    if (due > m_filePos) {
        const float* first = all.data() + m_filePos;
        const auto bytes = static_cast<qsizetype>(due - m_filePos) * qsizetype{sizeof(float)};
        // This is the time of the block's first sample, so it has to be worked out before
        // m_filePos moves on.
        const std::int64_t timeMs = startMs + std::int64_t(m_filePos) * 1000 / rate;
        m_filePos = due;
        process(m_extractor.extract(reinterpret_cast<const char*>(first), bytes), timeMs);
    }
    // Past the end the input is silent, and silence needs no timer.
    if (m_filePos >= all.size())
        m_fileTimer.stop();
}

// A listener is built for one sample rate, and a range is only set here, not taken away. So a new
// rate, or a setup without a range after one with a range, gets a new listener; otherwise the old
// one is reset and reused.
void AudioInput::makeListener(int sampleRate, const ListenSetup& setup) {
    if (!m_listener || m_listener->sampleRate() != sampleRate ||
        (!setup.hasRange() && m_listener->hasRange()))
        m_listener = std::make_unique<NoteListener>(sampleRate);
    if (setup.hasRange())
        m_listener->setRange(setup.lowMidi, setup.highMidi);
    m_listener->reset();
    m_listener->setThreshold(thresholdToDbfs(setup.threshold));
    // The limit is kept outside the listener, so one set before this listener existed still holds.
    m_listener->ignoreUntil(m_ignoreUntilMs);
    m_lastReadingMs = 0;
}

void AudioInput::setOutputSounding(bool sounding) {
    // The end of the output is not known while it sounds, so the limit is the largest time there
    // is. If the output closes at 5000, the limit becomes 5120.
    m_ignoreUntilMs = sounding ? std::numeric_limits<std::int64_t>::max() : nowMs() + EchoTailMs;
    if (m_listener)
        m_listener->ignoreUntil(m_ignoreUntilMs);
}

// Needs the listener that makeListener() provides before either source delivers. Each block is
// searched for notes, while level and pitch leave at most once per ReadingIntervalMs.
void AudioInput::process(const std::vector<float>& samples, std::int64_t timeMs) {
    if (samples.empty())
        return;
    if (m_tapping)
        Q_EMIT samplesCaptured(samples, m_extractor.format().sampleRate(), timeMs);

    for (const HeardNote& note : m_listener->feed(samples.data(), int(samples.size()), timeMs))
        Q_EMIT heard(note.midi, note.cents, note.onsetMs);
    const std::int64_t now = nowMs();
    if (now - m_lastReadingMs < ReadingIntervalMs)
        return;
    m_lastReadingMs = now;
    // Stays empty when the listener has no current pitch; the level is sent all the same.
    std::optional<PitchReading> pitch;
    if (const auto reading = m_listener->currentPitch())
        pitch = PitchReading{reading->hz, reading->midi, reading->cents};
    Q_EMIT levelChanged(m_listener->level(), pitch);
}

void AudioInput::fail(const QString& text) {
    stop();
    Q_EMIT statusChanged(false, text);
}

// May be called with nothing running, as start() and the destructor can do.
void AudioInput::stop() {
    m_fileTimer.stop();
    if (m_source) {
        // Disconnected first, so that the state change caused by stop() does not come back into
        // checkDevice().
        m_source->disconnect(this);
        m_source->stop();
    }
    m_source.reset();
    // The QIODevice belonged to the source and went with it; null makes readDevice() return at
    // once.
    m_io = nullptr;
}

} // namespace kelvaro
