#pragma once

#include "audio/AudioInput.h"
#include "audio/AudioOutput.h"
#include "audio/SoundfontLocator.h"
#include "audio/api/SoundListener.h"
#include "audio/api/SoundPlayer.h"
#include "audio/api/SoundVoice.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

namespace kelvaro {

// The trainer's sound, as the GUI thread sees it. Every call only posts to
// the audio thread and returns: opening the device, loading the soundfont
// and rendering all happen there. Without a device the engine says so in
// statusText() and every call stays harmless. Listening shares the audio
// thread, where the output tells the input when Kelvaro itself sounds.
//
// The sound server may stop answering (a frozen server blocks the audio
// thread inside the audio library), so the engine never waits for that
// thread: while it has work there it checks that the thread answers, says
// so when it does not, and on destruction gives it only a moment to end.
class AudioEngine : public QObject, public SoundPlayer, public SoundListener {
    Q_OBJECT
public:
    // The system's devices; KELVARO_TEST_INPUT may name a WAV file that
    // stands in for every input.
    explicit AudioEngine(QObject* parent = nullptr);
    // `devices` runs on the audio thread and names the output to use; a
    // null device means there is none. `inputs` run there too; a non-empty
    // testInput is a WAV file heard instead of them.
    AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                QObject* parent = nullptr);
    AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                AudioInput::Devices inputs, const QString& testInput, QObject* parent = nullptr);
    ~AudioEngine() override;

    void play(int midiNote) override;
    void playAlone(int midiNote) override;
    void setInstrument(SoundVoice instrument) override;
    void setNotes(int lowMidi, int highMidi) override;
    // 0..100; 0 is silence.
    void setVolume(int percent) override;
    void setEnabled(bool enabled) override;
    void setStatusHandler(StatusHandler handler) override { m_statusHandler = std::move(handler); }
    void playClick() override;
    void setClickHandler(ClickHandler handler) override { m_clickHandler = std::move(handler); }

    int volume() const { return m_volume; }
    bool isEnabled() const { return m_enabled; }
    // Whether a device was found and opened; false while still starting.
    bool available() const { return m_available; }
    QString statusText() const override { return m_statusText; }
    SoundListener* listener() override { return this; }

    std::vector<InputDevice> inputDevices() const override { return m_inputDevices; }
    void startListening(const ListenSetup& setup) override;
    void stopListening() override;
    bool listening() const override { return m_listening; }
    void setHeardHandler(HeardHandler handler) override { m_heardHandler = std::move(handler); }
    void setLevelHandler(LevelHandler handler) override { m_levelHandler = std::move(handler); }
    void setInputStatusHandler(InputStatusHandler handler) override {
        m_inputStatusHandler = std::move(handler);
    }
    void setInputDevicesHandler(InputDevicesHandler handler) override {
        m_inputDevicesHandler = std::move(handler);
    }
    void setSamplesHandler(SamplesHandler handler) override;

Q_SIGNALS:
    void statusChanged();

private:
    void post(int midiNote, bool alone);
    void postVolume();
    void connectInput();
    // While the audio thread has something to do (starting, a note
    // ringing), a ping each PingMs; one not answered within two of them
    // means the thread is stuck, usually in a sound server that has stopped.
    void watchAudioThread();
    void onPingTick();
    void onAnswered();
    void showStatus(bool available, const QString& text);

    static constexpr int PingMs = 1000;
    // How long closing waits for the audio thread to end.
    static constexpr int EndWaitMs = 500;

    QThread* m_thread; // left running if it does not end when asked
    AudioOutput* m_output;
    AudioInput* m_input;
    QTimer m_ping;
    bool m_pingOutstanding = false;
    int m_missedTicks = 0;
    bool m_busy = true; // starting; then while a note rings
    bool m_notAnswering = false;
    bool m_lastAvailable = false;
    QString m_lastStatus; // what the output last said
    int m_volume = 100;
    bool m_enabled = true;
    bool m_available = false;
    QString m_statusText;
    StatusHandler m_statusHandler;
    ClickHandler m_clickHandler;

    bool m_listening = false;
    std::vector<InputDevice> m_inputDevices;
    HeardHandler m_heardHandler;
    LevelHandler m_levelHandler;
    InputStatusHandler m_inputStatusHandler;
    InputDevicesHandler m_inputDevicesHandler;
    SamplesHandler m_samplesHandler;
};

} // namespace kelvaro
