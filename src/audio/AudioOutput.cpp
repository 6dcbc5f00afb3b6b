/*
 * Plays notes and clicks through a QAudioSink that is opened on demand and closed after the sound
 * has died away. open() settles device, format and voice, and until it succeeds play() and
 * playClick() do nothing. Both hand their sound to the NoteStream, then start the sink or top it
 * up. From there the timer calls fill(), which renders as many frames as the sink has room for. A
 * failed setup drops the voice, while a broken device keeps it for the next note.
 */
#include "audio/AudioOutput.h"

#include "audio/VoiceFactory.h"

#include <QAudioSink>
#include <QFileInfo>

#include <chrono>

namespace kelvaro {

AudioOutput::AudioOutput(DeviceSource devices, SoundfontLocator locator)
    : m_devices(std::move(devices)), m_locator(std::move(locator)), m_timer(this) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(PeriodMs);
    connect(&m_timer, &QTimer::timeout, this, &AudioOutput::fill);
}

// The tuner stops before the stream it corrects goes.
AudioOutput::~AudioOutput() {
    m_tuner.reset();
    // Stopped directly, as stopStream() would also emit streamingChanged from an object being
    // destroyed.
    if (m_sink)
        m_sink->stop();
}

void AudioOutput::open() {
    m_device = m_devices ? m_devices() : QAudioDevice();
    if (m_device.isNull()) {
        fail(tr("Sound is off: there is no audio output device."));
        return;
    }
    if (!chooseFormat()) {
        fail(tr("Sound is off: %1 takes no 16-bit samples.").arg(m_device.description()));
        return;
    }
    ChosenVoice chosen = VoiceFactory::create(m_format.sampleRate(), m_locator);
    m_stream = std::make_unique<NoteStream>(std::move(chosen.voice));
    // Instrument and volume may have been set before there was a stream, so the stored values are
    // applied now.
    m_stream->setInstrument(m_instrument);
    m_stream->setVolume(m_volume);
    // The corrections come from the tuner's thread and are applied here,
    // between the blocks the stream renders.
    if (!chosen.source.empty())
        m_tuner =
            std::make_unique<VoiceTuner>(chosen.source, m_format.sampleRate(),
                                         [this](SoundVoice instrument, KeyCorrection correction) {
                                             // Queued, so the stream is touched only on this
                                             // object's thread. It may be gone by the time the
                                             // correction arrives, hence the check inside.
                                             QMetaObject::invokeMethod(
                                                 this,
                                                 [this, instrument, correction] {
                                                     if (m_stream)
                                                         m_stream->retune(instrument, correction);
                                                 },
                                                 Qt::QueuedConnection);
                                         });
    tuneVoice();
    m_working = tr("Sound: %1 on %2").arg(voiceText(chosen), m_device.description());
    Q_EMIT statusChanged(true, m_working);
}

// An unreadable soundfont is mentioned only when no other one became the source.
QString AudioOutput::voiceText(const ChosenVoice& chosen) {
    if (!chosen.source.empty())
        return tr("samples from %1")
            .arg(QFileInfo(QString::fromStdString(chosen.source)).fileName());
    if (!chosen.unreadable.empty())
        return tr("synthesised strings (%1 cannot be read as a soundfont)")
            .arg(QString::fromStdString(chosen.unreadable));
    return tr("synthesised strings (no soundfont found)");
}

// Tries 48000 Hz mono, then the device's preferred rate and channel count. The sample format stays
// at 16 bits because fill() renders into std::int16_t. The voice is built for the rate left in
// m_format.
bool AudioOutput::chooseFormat() {
    m_format.setSampleFormat(QAudioFormat::Int16);
    m_format.setSampleRate(SampleRate);
    m_format.setChannelCount(1);
    if (m_device.isFormatSupported(m_format))
        return true;
    // Every channel gets the same mono voice, so any layout will do.
    const QAudioFormat preferred = m_device.preferredFormat();
    m_format.setSampleRate(preferred.sampleRate());
    m_format.setChannelCount(preferred.channelCount());
    return m_device.isFormatSupported(m_format);
}

void AudioOutput::fail(const QString& text) {
    stopStream();
    m_stream.reset();
    Q_EMIT statusChanged(false, text);
}

// The voice is kept: a sound server that went away and came back (or was
// restarted) takes the next note on a new stream, and the user hears it.
void AudioOutput::breakStream(const QString& text) {
    stopStream();
    m_broken = true;
    Q_EMIT statusChanged(false, text);
}

void AudioOutput::play(int midiNote, bool alone) {
    if (!m_stream)
        return;
    if (alone)
        m_stream->playAlone(midiNote);
    else
        m_stream->play(midiNote);
    // A note that leaves the stream silent must not open the device.
    if (!m_stream->sounding())
        return;
    if (m_sink)
        fill();
    else
        startStream();
}

void AudioOutput::playClick() {
    if (!m_stream)
        return;
    m_stream->click();
    // Stays set until fill() renders the block in which the click starts.
    m_clickPending = true;
    if (m_sink)
        fill();
    else
        startStream();
}

void AudioOutput::setInstrument(SoundVoice instrument) {
    m_instrument = instrument;
    if (m_stream)
        m_stream->setInstrument(instrument);
    tuneVoice();
}

void AudioOutput::setNotes(int lowMidi, int highMidi) {
    m_lowMidi = lowMidi;
    m_highMidi = highMidi;
    tuneVoice();
}

void AudioOutput::tuneVoice() {
    // An upper note of 0 means that no notes have been set, so there is nothing to tune yet.
    if (m_tuner && m_highMidi > 0)
        m_tuner->tune(m_instrument, m_lowMidi, m_highMidi);
}

void AudioOutput::setVolume(int percent) {
    m_volume = percent;
    if (m_stream)
        m_stream->setVolume(percent);
}

void AudioOutput::startStream() {
    // A restarted server lists its devices afresh.
    if (m_broken && m_devices) {
        // The new device must take the existing m_format, since the voice was built for its rate;
        // otherwise the old device is tried again.
        const QAudioDevice now = m_devices();
        if (!now.isNull() && now.isFormatSupported(m_format))
            m_device = now;
    }
    m_sink = std::make_unique<QAudioSink>(m_device, m_format);
    m_sink->setBufferSize(m_format.bytesForDuration(qint64{BufferMs} * 1000));
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        breakStream(tr("Sound is off: %1 could not be opened.").arg(m_device.description()));
        return;
    }
    if (m_broken) {
        m_broken = false;
        Q_EMIT statusChanged(true, m_working);
    }
    m_silentFrames = 0;
    Q_EMIT streamingChanged(true);
    fill();
    m_timer.start();
}

void AudioOutput::fill() {
    if (!m_sink)
        return;
    // An underrun is not among these errors, so a late tick does not end the stream.
    if (m_sink->error() == QAudio::OpenError || m_sink->error() == QAudio::FatalError) {
        breakStream(tr("Sound is off: %1 stopped working.").arg(m_device.description()));
        return;
    }
    const int bytesPerFrame = m_format.bytesPerFrame();
    // Whole frames only; a remainder smaller than a frame waits for the next call.
    const auto frames = static_cast<int>(m_sink->bytesFree() / bytesPerFrame);
    if (frames <= 0)
        return;
    // After the tail, one buffer of silence pushes the last sound out of
    // the sink before the stream closes.
    if (m_stream->sounding()) {
        // Sound returning during the tail starts the count afresh. At 48000 Hz the limit is 960
        // frames, so with 240 free per tick four silent blocks are written and the fifth call
        // closes the stream.
        m_silentFrames = 0;
    } else if (m_silentFrames >= m_format.framesForDuration(qint64{BufferMs} * 1000)) {
        stopStream();
        return;
    } else {
        m_silentFrames += frames;
    }
    // Both values must be taken before render() moves the stream on and write() fills the sink.
    const bool clickStarts = m_clickPending && m_stream->clickStartsNext();
    const auto aheadBytes =
        static_cast<qint32>(std::max<qsizetype>(0, m_sink->bufferSize() - m_sink->bytesFree()));
    m_frames.resize(static_cast<std::size_t>(frames) * m_format.channelCount());
    m_stream->render(m_frames.data(), frames, m_format.channelCount());
    m_io->write(reinterpret_cast<const char*>(m_frames.data()),
                static_cast<qint64>(frames) * bytesPerFrame);
    if (clickStarts) {
        using namespace std::chrono;
        m_clickPending = false;
        const qint64 nowMs =
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        // durationForBytes() gives microseconds. With 1440 bytes of 16-bit mono at 48000 Hz ahead,
        // 720 frames, the click is reported 15 ms from now.
        Q_EMIT clickSent(nowMs + m_format.durationForBytes(aheadBytes) / 1000);
    }
}

void AudioOutput::stopStream() {
    m_timer.stop();
    if (!m_sink)
        return;
    m_sink->stop();
    m_sink.reset();
    m_io = nullptr;
    Q_EMIT streamingChanged(false);
}

} // namespace kelvaro
