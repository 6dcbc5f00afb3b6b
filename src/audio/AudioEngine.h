#pragma once

#include "AudioOutput.h"
#include "Instrument.h"
#include "Position.h"
#include "SoundPlayer.h"
#include "SoundfontLocator.h"

#include <QObject>
#include <QString>
#include <QThread>

namespace kelvaro {

// The trainer's sound, as the GUI thread sees it. Every call only posts to
// the audio thread and returns: opening the device, loading the soundfont
// and rendering all happen there. Without a device the engine says so in
// statusText() and every call stays harmless.
class AudioEngine : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit AudioEngine(QObject* parent = nullptr);
    // `devices` runs on the audio thread and names the output to use; a
    // null device means there is none.
    AudioEngine(AudioOutput::DeviceSource devices, SoundfontLocator locator,
                QObject* parent = nullptr);
    ~AudioEngine() override;

    void play(int midiNote) override;
    void play(Position position);
    void setInstrument(Instrument instrument) override;
    // 0..100; 0 is silence.
    void setVolume(int percent) override;
    void setEnabled(bool enabled) override;
    void setStatusHandler(StatusHandler handler) override { m_statusHandler = std::move(handler); }

    int volume() const { return m_volume; }
    bool isEnabled() const { return m_enabled; }
    // Whether a device was found and opened; false while still starting.
    bool available() const { return m_available; }
    QString statusText() const override { return m_statusText; }

Q_SIGNALS:
    void statusChanged();

private:
    void postVolume();

    QThread m_thread;
    AudioOutput* m_output;
    int m_volume = 100;
    bool m_enabled = true;
    bool m_available = false;
    QString m_statusText;
    StatusHandler m_statusHandler;
};

} // namespace kelvaro
