#pragma once

#include "audio/ChosenVoice.h"
#include "audio/NoteStream.h"
#include "audio/SoundfontLocator.h"
#include "audio/VoiceTuner.h"
#include "audio/api/SoundVoice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace kelvaro {

// The sound output, living on the audio thread: it finds the device, builds
// the voice and pushes rendered frames into a QAudioSink while a note rings.
// The stream exists only while something sounds, so a quiet trainer has no
// timer and no device stream at all.
class AudioOutput : public QObject {
    Q_OBJECT
public:
    using DeviceSource = std::function<QAudioDevice()>;

    static constexpr int SampleRate = 48000;
    // How often the sink is topped up, and how much it may hold ahead: a
    // note played into a running stream waits at most one period plus the
    // buffer, 25 ms, which stays below the 30 ms where a click and its note
    // start to feel apart.
    static constexpr int PeriodMs = 5;
    static constexpr int BufferMs = 20;

    AudioOutput(DeviceSource devices, SoundfontLocator locator);
    ~AudioOutput() override;

    // These run on the audio thread, posted there by the engine.
    void open();
    void play(int midiNote, bool alone = false);
    void setInstrument(SoundVoice instrument);
    void setNotes(int lowMidi, int highMidi);
    void setVolume(int percent);
    // Tells clickSent when the click's first sample goes to the device.
    void playClick();
    // Says that the audio thread is free to run what is posted to it.
    void answer() { Q_EMIT answered(); }

    bool streaming() const { return m_sink != nullptr; }
    // What the Sound tab says about the voice.
    static QString voiceText(const ChosenVoice& chosen);

Q_SIGNALS:
    void statusChanged(bool available, const QString& text);
    // The device stream opens with a note and closes once it has died away.
    void streamingChanged(bool streaming);
    void answered();
    // When the click leaves the sink's buffer for the device: the time it
    // was written plus what the buffer held ahead of it (steady_clock ms).
    void clickSent(qint64 sentMs);

private:
    bool chooseFormat();
    void startStream();
    void fill();
    void stopStream();
    void fail(const QString& text);
    void breakStream(const QString& text);
    void tuneVoice();

    DeviceSource m_devices;
    SoundfontLocator m_locator;
    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<NoteStream> m_stream;
    std::unique_ptr<VoiceTuner> m_tuner; // for a soundfont's voice
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr;
    QTimer m_timer;
    std::vector<std::int16_t> m_frames;
    long m_silentFrames = 0;
    SoundVoice m_instrument = SoundVoice::Nylon;
    int m_lowMidi = 0; // none until the instrument's notes are set
    int m_highMidi = 0;
    int m_volume = 100;
    QString m_working;     // the status while the device plays
    bool m_broken = false; // the last stream failed; the next note tries again
    bool m_clickPending = false;
};

} // namespace kelvaro
