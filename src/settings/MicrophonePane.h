#pragma once

#include "audio/api/SoundListener.h"
#include "settings/ChoicesPane.h"

#include <optional>
#include <vector>

class QLabel;
class QSlider;

namespace kelvaro {

class LevelMeter;

// The "Microphone" tab: whether drills are answered by playing, which
// input and channel to hear, and how loud a note must be; a live level and
// tuner let the user check the set-up before a drill. It shows what it is
// given: the inputs found, the level, the pitch and one line of status.
class MicrophonePane : public ChoicesPane {
    Q_OBJECT
public:
    explicit MicrophonePane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;

    // The inputs to offer; the chosen one stays chosen, and stays listed
    // while it is not connected.
    void setDevices(const std::vector<InputDevice>& devices);
    void setLevel(double dbfs);
    void setTuner(const std::optional<PitchReading>& pitch);
    // One line about the input (no device, access refused); empty for none.
    void setStatus(const QString& text);

    QCheckBox* answerByPlayingBox() const { return m_answerByPlaying; }
    QComboBox* deviceList() const { return m_device; }
    QComboBox* channelList() const { return m_channel; }
    QSlider* thresholdSlider() const { return m_threshold; }
    LevelMeter* levelMeter() const { return m_meter; }
    QLabel* tunerLabel() const { return m_tuner; }
    QLabel* statusLabel() const { return m_status; }

private:
    void fillDevices(const QString& chosenId);
    void fillChannels(int chosen);
    int channelsOfChosen() const;

    std::vector<InputDevice> m_devices;
    QCheckBox* m_answerByPlaying = nullptr;
    QComboBox* m_device = nullptr;
    QComboBox* m_channel = nullptr;
    QSlider* m_threshold = nullptr;
    LevelMeter* m_meter = nullptr;
    QLabel* m_tuner = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace kelvaro
