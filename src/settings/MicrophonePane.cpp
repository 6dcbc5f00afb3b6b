/*
 * Builds the tab for answering by playing and runs its two checks, one of the input's levels and
 * one of the latency. Settings enter through showChoices() and leave through readChoices(); in
 * between the widgets hold them, except the latency, which has no control to edit it. The checks
 * ask for captured sound with samplesWanted and receive it through feedSamples(), and the latency
 * check also needs clickSent() after each clickWanted. Whatever starts or ends a check must reach
 * followChecks(), which keeps the buttons and the request for sound in step with the runs.
 */
#include "settings/MicrophonePane.h"

#include "model/Instrument.h"

#include "settings/InputCheckRun.h"
#include "settings/LatencyCheckRun.h"
#include "settings/LevelMeter.h"
#include "views/AccessibleAnnouncement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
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
    // The meter must exist by now: addChecks() ends by clearing the noise floor, which is written
    // to the meter as well as to its label.
    addChecks();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("microphoneStatus"));
    m_status->hide();
    layout()->addWidget(m_status);
    layout()->addStretch();

    // Another device may have other channels: the list follows before the
    // edit is reported, so whoever reads the choices sees them agree.
    connect(m_device, &QComboBox::activated, this, [this] {
        // Cut to the new device's channels: going from channel index 3 to a device with two gives
        // min(3, 1) = 1, "Channel 2". Without the cut fillChannels() would list the missing
        // channels too, as it does for stored choices.
        fillChannels(std::min(m_channel->currentIndex(), channelsOfChosen() - 1));
        Q_EMIT edited();
    });
    // activated comes only from the user's own choice, so refilling the lists in code reports no
    // edit.
    connect(m_channel, &QComboBox::activated, this, &ChoicesPane::edited);
    // Unlike activated, valueChanged also fires when code moves the slider. inputCheckFinished()
    // relies on this to move the meter's mark and report the edit.
    connect(m_threshold, &QSlider::valueChanged, this, [this](int value) {
        m_meter->setThreshold(thresholdToDbfs(value));
        Q_EMIT edited();
    });
    setTuner(std::nullopt);
}

void MicrophonePane::showChoices(const Settings& settings) {
    // Blocks only what the pane itself emits, so showing settings is not reported as an edit. The
    // slider's own signal still arrives in the lambda above.
    const QSignalBlocker quiet(this);
    const Settings::Microphone& mic = settings.microphone;
    m_answerByPlaying->setChecked(mic.answerByPlaying);
    // The device goes first, because fillChannels() counts the channels of the device then
    // selected.
    fillDevices(QString::fromStdString(mic.device));
    fillChannels(mic.channel);
    m_threshold->setValue(mic.threshold);
    // Set here as well because the slider emits nothing when its value stays the same, and the
    // mark would then keep its old place.
    m_meter->setThreshold(thresholdToDbfs(mic.threshold));
    m_latencyMs = mic.latencyMs;
    showLatency();
}

void MicrophonePane::readChoices(Settings& settings) const {
    Settings::Microphone& mic = settings.microphone;
    mic.answerByPlaying = m_answerByPlaying->isChecked();
    mic.device = m_device->currentData().toString().toStdString();
    // A list without a selection has index -1, which is stored as the first channel, 0.
    mic.channel = std::max(0, m_channel->currentIndex());
    mic.threshold = m_threshold->value();
    // Handed back as it was shown unless a measurement has replaced it since.
    mic.latencyMs = m_latencyMs;
}

// Keeps the user's current choices over a new device list, even for a device that has just gone.
// Before the lists are first filled the id is empty and the channel -1, which become the default
// input and channel 0.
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
    // The default input is stored as an empty id, so an empty choice finds the entry added first
    // and never counts as unplugged.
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
            // The empty id stands for whichever device is marked as the default, so its channels
            // are counted.
            return id.isEmpty() ? d.isDefault : d.id == id;
        });
    // A device not in the list counts as UnknownChannels; one listed with 0 channels counts as
    // having one, so that the channel list is never empty.
    return found == m_devices.end() ? UnknownChannels : std::max(1, found->channels);
}

// A stored channel the device lacks stays listed rather than silently
// becoming another; the input then hears the device's last channel.
void MicrophonePane::fillChannels(int chosen) {
    // With chosen 3 on a device of two channels this is max(2, 4) = 4 entries, and "Channel 4"
    // stays selected.
    const int count = std::max(channelsOfChosen(), chosen + 1);
    m_channel->clear();
    for (int channel = 1; channel <= count; ++channel)
        m_channel->addItem(tr("Channel %1").arg(channel));
    // Only the lower bound matters here, for a chosen of -1: count is already at least chosen + 1.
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
    // Rounded before the sign is chosen, so 0.3 cents reads "0" and not "+0"; 4.6 reads "+5". A
    // minus comes with the number itself.
    const long cents = std::lround(pitch->cents);
    m_tuner->setText(tr("%1  %2%3 cents")
                         .arg(QString::fromStdString(midiName(pitch->midi)))
                         .arg(cents > 0 ? QStringLiteral("+") : QString())
                         .arg(cents));
}

void MicrophonePane::setStatus(const QString& text) {
    m_status->setText(text);
    // An empty text hides the line, so it takes no room in the layout.
    m_status->setVisible(!text.isEmpty());
}

// The checks: their buttons side by side, one line across the group for
// what the last of them found (room for two lines of text, so that a
// finding never pushes the tab's other controls together), then what they
// measured: the room's level and the round trip.
void MicrophonePane::addChecks() {
    QGroupBox* checks = addGroup("checksGroup", tr("Checks"));
    auto* rows = new QWidget(checks);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 2, 0, 0);
    m_checkButton = new QPushButton(tr("Check my input"), rows);
    m_checkButton->setObjectName(QStringLiteral("checkInputButton"));
    m_checkButton->setToolTip(tr("Listens to the room, then to a few notes, and sets the "
                                 "threshold between them"));
    m_latencyButton = new QPushButton(tr("Measure latency"), rows);
    m_latencyButton->setObjectName(QStringLiteral("latencyButton"));
    m_latencyButton->setToolTip(tr("Plays a few clicks through the speakers and times how long "
                                   "they take to reach the microphone"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_checkButton);
    buttons->addWidget(m_latencyButton);
    buttons->addStretch();
    // Four columns, to span the two pairs of caption and value in the row below.
    grid->addLayout(buttons, 0, 0, 1, 4);
    m_checkLine = new QLabel(rows);
    m_checkLine->setObjectName(QStringLiteral("checkLine"));
    m_checkLine->setAccessibleDescription(tr("What the check found"));
    m_checkLine->setWordWrap(true);
    m_checkLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_checkLine, 1, 0, 1, 4);
    auto* floorCaption = new QLabel(tr("Noise floor"), rows);
    m_noiseFloor = new QLabel(rows);
    m_noiseFloor->setObjectName(QStringLiteral("noiseFloor"));
    floorCaption->setBuddy(m_noiseFloor);
    auto* latencyCaption = new QLabel(tr("Latency"), rows);
    m_latency = new QLabel(rows);
    m_latency->setObjectName(QStringLiteral("latency"));
    m_latency->setAccessibleDescription(tr("Round trip from the speakers to the microphone"));
    latencyCaption->setBuddy(m_latency);
    grid->addWidget(floorCaption, 2, 0);
    grid->addWidget(m_noiseFloor, 2, 1);
    grid->addWidget(latencyCaption, 2, 2);
    grid->addWidget(m_latency, 2, 3);
    // The value columns take the spare width, so each caption stays close to its value.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    m_checksGrid = grid;
    m_checkButtons = buttons;
    // Needs the line, the grid and the button row, so all three members are set before this call.
    fitChecksToFont();
    checks->layout()->addWidget(rows);

    m_inputCheck = new InputCheckRun(this);
    m_latencyCheck = new LatencyCheckRun(this);
    connect(m_checkButton, &QPushButton::clicked, this, &MicrophonePane::toggleInputCheck);
    connect(m_latencyButton, &QPushButton::clicked, this, &MicrophonePane::toggleLatencyCheck);
    // A run moves to Idle before it emits finished or noInput, so the slot for the step runs first
    // and the closing text is written after it.
    connect(m_inputCheck, &InputCheckRun::stepChanged, this, &MicrophonePane::inputCheckStepped);
    connect(m_inputCheck, &InputCheckRun::finished, this, &MicrophonePane::inputCheckFinished);
    connect(m_inputCheck, &InputCheckRun::noInput, this,
            [this] { showCheckLine(tr("no sound from the input: check the device and channel")); });
    // Passed straight on: whoever plays the click answers through clickSent(), and until then the
    // run does not look for an echo.
    connect(m_latencyCheck, &LatencyCheckRun::clickWanted, this, &MicrophonePane::clickWanted);
    connect(m_latencyCheck, &LatencyCheckRun::progressed, this, [this](int asked) {
        showCheckLine(tr("listening for click %1 of %2").arg(asked).arg(LatencyCheckRun::Clicks));
    });
    connect(m_latencyCheck, &LatencyCheckRun::finished, this, &MicrophonePane::latencyFinished);
    showNoiseFloor(std::nullopt);
    showLatency();
}

// The dialog's style sheet sets the font at its scale after the tab is
// built: the line's room and the gaps follow the font shown.
void MicrophonePane::fitChecksToFont() {
    const QFontMetrics metrics = m_checkLine->fontMetrics();
    // Room for two lines: with a line spacing of 18 pixels the label is at least 36 high, even
    // when it is empty.
    m_checkLine->setMinimumHeight(2 * metrics.lineSpacing());
    m_checksGrid->setHorizontalSpacing(metrics.averageCharWidth() * 2);
    m_checkButtons->setSpacing(metrics.averageCharWidth());
}

void MicrophonePane::changeEvent(QEvent* event) {
    ChoicesPane::changeEvent(event);
    // Without the grid there is nothing to fit yet; a change of font or style can arrive before
    // the checks are built.
    if (m_checksGrid &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitChecksToFont();
}

void MicrophonePane::toggleInputCheck() {
    if (m_inputCheck->running()) {
        // Cancelling emits stepChanged only, never finished, so the threshold stays as it was and
        // the text below is the last word.
        m_inputCheck->cancel();
        showCheckLine(tr("check cancelled: nothing changed"));
    } else {
        // The latency run stops without a signal. Stopping it before start() means that
        // followChecks(), called from the first step, finds one check running and lets the sound
        // go on without a break.
        m_latencyCheck->cancel();
        // Clears the last run's value from the label and the meter, since the new one is known
        // only after the room step.
        showNoiseFloor(std::nullopt);
        m_inputCheck->start();
    }
    followChecks();
}

void MicrophonePane::toggleLatencyCheck() {
    if (m_latencyCheck->running()) {
        m_latencyCheck->cancel();
        showCheckLine(tr("check cancelled: nothing changed"));
    } else {
        // Ending a running input check goes through inputCheckStepped(), which emits
        // samplesWanted(false); followChecks() below then asks for the sound again.
        m_inputCheck->cancel();
        // Asks for the first click at once, so clickWanted is emitted before followChecks() emits
        // samplesWanted(true).
        m_latencyCheck->start();
    }
    followChecks();
}

void MicrophonePane::inputCheckStepped() {
    switch (m_inputCheck->step()) {
    case InputCheckRun::Step::Room:
        showCheckLine(tr("stay quiet for a moment…"));
        break;
    case InputCheckRun::Step::Notes:
        // The run sets its floor before it moves to this step, so the value is there to read.
        showNoiseFloor(m_inputCheck->noiseFloorDb());
        showCheckLine(tr("now play a few notes, one at a time…"));
        break;
    // Says nothing, as the reason for ending is known elsewhere: the cancelling code, the finished
    // slot or the noInput slot writes the line.
    case InputCheckRun::Step::Idle:
        break;
    }
    followChecks();
}

QString MicrophonePane::findingsText(const InputFindings& found) {
    QStringList said;
    if (found.clipping())
        said << tr("clipping");
    if (found.tooQuiet())
        said << tr("input too quiet: raise the input gain");
    if (found.humHz != 0)
        said << tr("hum at %1 Hz").arg(found.humHz);
    // Several findings share the line, as in "clipping; hum at 50 Hz"; the threshold is named only
    // when there are none.
    if (!said.isEmpty())
        return said.join(QStringLiteral("; "));
    // Converted to a slider position and back, so the text gives the level that position stands
    // for, not the raw measurement.
    return tr("input good: threshold set to %1 dBFS")
        .arg(QLocale().toString(thresholdToDbfs(thresholdOfDbfs(*found.thresholdDb)), 'f', 0));
}

// The threshold moves only when the notes stood out from the room; it is
// an edit like the user's own, kept on Ok and undone by Cancel.
void MicrophonePane::inputCheckFinished(const InputFindings& found) {
    // Replaces the value shown after the room step with the one from the completed check.
    showNoiseFloor(found.noiseFloorDb);
    // The slider's valueChanged does the rest: it moves the meter's mark and emits edited, but
    // only if the position really changes.
    if (found.thresholdDb)
        m_threshold->setValue(thresholdOfDbfs(*found.thresholdDb));
    showCheckLine(findingsText(found));
    followChecks();
}

void MicrophonePane::latencyFinished(std::optional<int> roundTripMs) {
    // A failed measurement leaves the earlier latency in place and reports no edit.
    if (!roundTripMs) {
        showCheckLine(tr("no click heard: check that the speakers can reach the microphone"));
    } else {
        // 0 means "not measured" in showLatency(), so a round trip that rounds to 0 ms is kept as
        // 1.
        m_latencyMs = std::max(1, *roundTripMs);
        showLatency();
        showCheckLine(tr("round trip: %1 ms").arg(m_latencyMs));
        Q_EMIT edited();
    }
    followChecks();
}

void MicrophonePane::showLatency() {
    const QString text = m_latencyMs > 0 ? tr("%1 ms").arg(m_latencyMs) : QStringLiteral("–");
    m_latency->setText(text);
    // The dash says little when read aloud, so the accessible name puts the missing value in
    // words.
    m_latency->setAccessibleName(
        tr("Latency: %1").arg(m_latencyMs > 0 ? text : tr("not measured")));
}

void MicrophonePane::showCheckLine(const QString& text) {
    m_checkLine->setText(text);
    // The focus stays on the button during a check, so a screen reader is told of each new text.
    announce(m_checkLine, text);
}

void MicrophonePane::showNoiseFloor(std::optional<double> dbfs) {
    const QString text =
        dbfs ? tr("%1 dBFS").arg(QLocale().toString(*dbfs, 'f', 0)) : QStringLiteral("–");
    m_noiseFloor->setText(text);
    m_noiseFloor->setAccessibleName(tr("Noise floor: %1").arg(dbfs ? text : tr("not measured")));
    // The meter's band follows the label, and no value removes it.
    m_meter->setNoiseFloor(dbfs);
}

// The buttons say what a press does now, and only one check runs at a time.
void MicrophonePane::followChecks() {
    const bool checking = m_inputCheck->running();
    const bool timing = m_latencyCheck->running();
    m_checkButton->setText(checking ? tr("Cancel the check") : tr("Check my input"));
    m_latencyButton->setText(timing ? tr("Stop measuring") : tr("Measure latency"));
    const bool tapping = checking || timing;
    // Called after every step and press, but the sound is asked for or released only on a change:
    // going from the room to the notes emits nothing.
    if (tapping == m_tapping)
        return;
    // Stored before the signal, so a slot that leads back here finds the new state and does not
    // emit it twice.
    m_tapping = tapping;
    Q_EMIT samplesWanted(tapping);
}

void MicrophonePane::feedSamples(const std::vector<float>& samples, int sampleRate, qint64 timeMs) {
    // Both runs get every block; an idle run ignores it, so there is no need to ask which one is
    // active.
    m_inputCheck->feed(samples, sampleRate);
    m_latencyCheck->feed(samples, sampleRate, timeMs);
}

void MicrophonePane::clickSent(qint64 sentMs) {
    m_latencyCheck->clickSent(sentMs);
}

// A check does not go on out of sight: leaving the tab or closing the dialog cancels it and,
// through followChecks(), releases the sound. Events that hide an idle tab leave the last finding
// on its line.
void MicrophonePane::hideEvent(QHideEvent* event) {
    ChoicesPane::hideEvent(event);
    if (m_inputCheck->running()) {
        m_inputCheck->cancel();
        showCheckLine(tr("check cancelled: nothing changed"));
    }
    if (m_latencyCheck->running()) {
        m_latencyCheck->cancel();
        showCheckLine(tr("check cancelled: nothing changed"));
    }
    // Needed for the latency run above all, whose cancel() emits nothing that would update the
    // buttons.
    followChecks();
}

} // namespace kelvaro
