#include "settings/MicrophonePane.h"

#include "model/Instrument.h"

#include "settings/LevelMeter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvaro {

namespace {

// A device without a known channel count still offers stereo, the common
// case for built-in and USB inputs.
constexpr int UnknownChannels = 2;

} // namespace

MicrophonePane::MicrophonePane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("microphonePane"));
    QGroupBox* answers = addGroup("answersGroup", tr("Answers"));
    m_answerByPlaying = addCheckBox(answers, "answerByPlayingBox", tr("Answer by playing"),
                                    tr("Play the note on your instrument instead of clicking it"));

    QGroupBox* input = addGroup("inputGroup", tr("Input"));
    auto* rows = new QWidget(input);
    auto* form = new QFormLayout(rows);
    form->setContentsMargins(0, 2, 0, 0);
    m_device = addCaptionedList(form, rows, "deviceList", tr("Device"));
    m_channel = addCaptionedList(form, rows, "channelList", tr("Channel"));
    m_threshold = new QSlider(Qt::Horizontal, rows);
    m_threshold->setObjectName(QStringLiteral("thresholdSlider"));
    m_threshold->setRange(0, Settings::Microphone::MaxThreshold);
    m_threshold->setPageStep(10);
    m_threshold->setAccessibleName(tr("Threshold"));
    m_threshold->setToolTip(tr("How loud a note must be to count"));
    form->addRow(tr("Threshold"), m_threshold);
    m_meter = new LevelMeter(rows);
    m_meter->setObjectName(QStringLiteral("levelMeter"));
    form->addRow(tr("Level"), m_meter);
    m_tuner = new QLabel(rows);
    m_tuner->setObjectName(QStringLiteral("tuner"));
    m_tuner->setAccessibleName(tr("Tuner"));
    form->addRow(tr("Tuner"), m_tuner);
    input->layout()->addWidget(rows);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("microphoneStatus"));
    m_status->hide();
    layout()->addWidget(m_status);
    layout()->addStretch();

    // Another device may have other channels: the list follows before the
    // edit is reported, so whoever reads the choices sees them agree.
    connect(m_device, &QComboBox::activated, this, [this] {
        fillChannels(std::min(m_channel->currentIndex(), channelsOfChosen() - 1));
        Q_EMIT edited();
    });
    connect(m_channel, &QComboBox::activated, this, &ChoicesPane::edited);
    connect(m_threshold, &QSlider::valueChanged, this, [this](int value) {
        m_meter->setThreshold(thresholdToDbfs(value));
        Q_EMIT edited();
    });
    setTuner(std::nullopt);
}

void MicrophonePane::showChoices(const Settings& settings) {
    const QSignalBlocker quiet(this);
    const Settings::Microphone& mic = settings.microphone;
    m_answerByPlaying->setChecked(mic.answerByPlaying);
    fillDevices(QString::fromStdString(mic.device));
    fillChannels(mic.channel);
    m_threshold->setValue(mic.threshold);
    m_meter->setThreshold(thresholdToDbfs(mic.threshold));
}

void MicrophonePane::readChoices(Settings& settings) const {
    Settings::Microphone& mic = settings.microphone;
    mic.answerByPlaying = m_answerByPlaying->isChecked();
    mic.device = m_device->currentData().toString().toStdString();
    mic.channel = std::max(0, m_channel->currentIndex());
    mic.threshold = m_threshold->value();
}

void MicrophonePane::setDevices(const std::vector<InputDevice>& devices) {
    m_devices = devices;
    const int channel = m_channel->currentIndex();
    fillDevices(m_device->currentData().toString());
    fillChannels(channel);
}

void MicrophonePane::fillDevices(const QString& chosenId) {
    m_device->clear();
    m_device->addItem(tr("Default input"), QString());
    for (const InputDevice& device : m_devices)
        m_device->addItem(device.name, device.id);
    int chosen = m_device->findData(chosenId);
    if (chosen < 0) {
        // Unplugged for now: the choice is kept for when it comes back.
        m_device->addItem(tr("%1 (not connected)").arg(chosenId), chosenId);
        chosen = m_device->count() - 1;
    }
    m_device->setCurrentIndex(chosen);
}

int MicrophonePane::channelsOfChosen() const {
    const QString id = m_device->currentData().toString();
    const auto found =
        std::find_if(m_devices.begin(), m_devices.end(), [&id](const InputDevice& d) {
            return id.isEmpty() ? d.isDefault : d.id == id;
        });
    return found == m_devices.end() ? UnknownChannels : std::max(1, found->channels);
}

// A stored channel the device lacks stays listed rather than silently
// becoming another; the input then hears the device's last channel.
void MicrophonePane::fillChannels(int chosen) {
    const int count = std::max(channelsOfChosen(), chosen + 1);
    m_channel->clear();
    for (int channel = 1; channel <= count; ++channel)
        m_channel->addItem(tr("Channel %1").arg(channel));
    m_channel->setCurrentIndex(std::clamp(chosen, 0, count - 1));
}

void MicrophonePane::setLevel(double dbfs) {
    m_meter->setLevel(dbfs);
}

void MicrophonePane::setTuner(const std::optional<PitchReading>& pitch) {
    if (!pitch) {
        m_tuner->setText(QStringLiteral("–"));
        return;
    }
    const long cents = std::lround(pitch->cents);
    m_tuner->setText(tr("%1  %2%3 cents")
                         .arg(QString::fromStdString(midiName(pitch->midi)))
                         .arg(cents > 0 ? QStringLiteral("+") : QString())
                         .arg(cents));
}

void MicrophonePane::setStatus(const QString& text) {
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

} // namespace kelvaro
