#pragma once

#include "audio/api/SoundListener.h"
#include "settings/ChoicesPane.h"

#include <optional>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace kelvaro {

class InputCheckRun;
class LatencyCheckRun;
class LevelMeter;
struct InputFindings;

// The "Microphone" tab: whether drills are answered by playing, which
// input and channel to hear, and how loud a note must be; a live level and
// tuner let the user check the set-up before a drill. It shows what it is
// given: the inputs found, the level, the pitch and one line of status.
// Two checks measure the input from the sound it is fed while they run:
// "Check my input" hears the room and a few notes and sets the threshold
// between them, and the latency check times clicks from the speakers back
// to the microphone; each says what it found in one line.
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
    // The captured sound, while samplesWanted(true) holds.
    void feedSamples(const std::vector<float>& samples, int sampleRate, qint64 timeMs);
    // The output's word that the click asked for left.
    void clickSent(qint64 sentMs);
    // What a finished input check says, in one line.
    static QString findingsText(const InputFindings& found);

    QCheckBox* answerByPlayingBox() const { return m_answerByPlaying; }
    QComboBox* deviceList() const { return m_device; }
    QComboBox* channelList() const { return m_channel; }
    QSlider* thresholdSlider() const { return m_threshold; }
    LevelMeter* levelMeter() const { return m_meter; }
    QLabel* tunerLabel() const { return m_tuner; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* checkButton() const { return m_checkButton; }
    QLabel* checkLine() const { return m_checkLine; }
    QLabel* noiseFloorLabel() const { return m_noiseFloor; }
    QPushButton* latencyButton() const { return m_latencyButton; }
    QLabel* latencyLabel() const { return m_latency; }
    InputCheckRun& inputCheck() const { return *m_inputCheck; }
    LatencyCheckRun& latencyCheck() const { return *m_latencyCheck; }

Q_SIGNALS:
    // The checks need the captured sound itself while they run.
    void samplesWanted(bool wanted);
    void clickWanted();

protected:
    // A check does not go on behind another tab or a closed dialog.
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillDevices(const QString& chosenId);
    void fillChannels(int chosen);
    int channelsOfChosen() const;
    void addChecks();
    void fitChecksToFont();
    void toggleInputCheck();
    void toggleLatencyCheck();
    void inputCheckStepped();
    void inputCheckFinished(const InputFindings& found);
    void latencyFinished(std::optional<int> roundTripMs);
    void showCheckLine(const QString& text);
    void showNoiseFloor(std::optional<double> dbfs);
    void showLatency();
    void followChecks();

    std::vector<InputDevice> m_devices;
    QCheckBox* m_answerByPlaying = nullptr;
    QComboBox* m_device = nullptr;
    QComboBox* m_channel = nullptr;
    QSlider* m_threshold = nullptr;
    LevelMeter* m_meter = nullptr;
    QLabel* m_tuner = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_checkButton = nullptr;
    QLabel* m_checkLine = nullptr;
    QGridLayout* m_checksGrid = nullptr;
    QHBoxLayout* m_checkButtons = nullptr;
    QLabel* m_noiseFloor = nullptr;
    QPushButton* m_latencyButton = nullptr;
    QLabel* m_latency = nullptr; // the round trip kept
    InputCheckRun* m_inputCheck = nullptr;
    LatencyCheckRun* m_latencyCheck = nullptr;
    int m_latencyMs = 0; // the round trip shown; 0 for not measured
    bool m_tapping = false;
};

} // namespace kelvaro
