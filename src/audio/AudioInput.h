#pragma once

#include "audio/ChannelExtractor.h"
#include "audio/api/SoundListener.h"

#include <QAudioDevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QAudioSource;
class QIODevice;

namespace kelvaro {

class NoteListener;
struct WavAudio;

// The listening side of the audio thread: it captures the chosen input,
// or plays a WAV file into the same path at the pace a device would, and
// turns the sound into heard notes, a level and a tuner reading. While
// nothing is wanted there is no stream and no timer, so an idle trainer is
// never woken. Kelvaro's own notes are not answers: while the output
// streams, and for a short echo after, the listener ignores what it hears.
class AudioInput : public QObject {
    Q_OBJECT
public:
    struct Devices {
        std::function<QList<QAudioDevice>()> inputs;
        std::function<QAudioDevice()> defaultInput;
    };
    // The system's inputs, through Qt Multimedia.
    static Devices systemDevices();

    // How often level and tuner readings leave the audio thread.
    static constexpr int ReadingIntervalMs = 50;
    // How often a test file is fed in; a device delivers at its own pace.
    static constexpr int FilePeriodMs = 10;
    // What a device may hold before handing it over: latency against wake-ups.
    static constexpr int DeviceBufferMs = 20;
    // Kelvaro's last note still reaches the microphone this long after the
    // output stream closes (room echo and the input's own buffer).
    static constexpr int EchoTailMs = 120;
    // A device clock this far from the wall clock has lost samples.
    static constexpr int MaxClockDriftMs = 250;

    // A non-empty testFile replaces every device.
    AudioInput(Devices devices, QString testFile);
    ~AudioInput() override;

    void start(const ListenSetup& setup);
    void stop();
    // Told by the output whenever its stream opens or closes.
    void setOutputSounding(bool sounding);
    // While on, every block captured leaves the thread as samplesCaptured.
    void setTapping(bool on) { m_tapping = on; }

    bool capturing() const { return m_source != nullptr || m_fileTimer.isActive(); }

    static std::int64_t nowMs();
    // When the test file started to play: its sample i is due i / rate
    // seconds later. Safe to read from any thread, for measurements.
    std::int64_t fileStartMs() const { return m_fileStartMs.load(); }

Q_SIGNALS:
    void devicesFound(const std::vector<kelvaro::InputDevice>& devices);
    void statusChanged(bool ok, const QString& text);
    void heard(int midi, double cents, qint64 onsetMs);
    void levelChanged(double dbfs, const std::optional<kelvaro::PitchReading>& pitch);
    void samplesCaptured(const std::vector<float>& samples, int sampleRate, qint64 timeMs);

private:
    std::vector<InputDevice> scan(const QList<QAudioDevice>& devices) const;
    QAudioDevice choose(const QList<QAudioDevice>& devices, const QString& id,
                        QString* missing) const;
    void startDevice(const QAudioDevice& device, const ListenSetup& setup, const QString& missing);
    void startFile(const ListenSetup& setup);
    void readDevice();
    void feedFile();
    void checkDevice();
    void process(const std::vector<float>& samples, std::int64_t timeMs);
    void makeListener(int sampleRate, const ListenSetup& setup);
    void fail(const QString& text);

    Devices m_devices;
    QString m_testFile;
    std::unique_ptr<WavAudio> m_fileAudio;
    QString m_sourceName;

    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
    std::vector<char> m_raw;
    // When the next sample from the device was captured: counted on from the
    // first block by the samples themselves, so that blocks arriving early
    // or late never make time run backwards for the listener.
    double m_deviceClockMs = -1.0;
    ChannelExtractor m_extractor;

    QTimer m_fileTimer;
    std::atomic<std::int64_t> m_fileStartMs = 0;
    std::size_t m_filePos = 0;
    std::vector<float> m_fileBlock;

    std::unique_ptr<NoteListener> m_listener;
    std::int64_t m_ignoreUntilMs = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_lastReadingMs = 0;
    bool m_tapping = false;
};

} // namespace kelvaro
