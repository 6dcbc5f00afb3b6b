/*
 * Builds the sound controls, copies them to and from Settings, and keeps their enabled state in
 * step with two things: the sound switch and the instrument family. Filling the pane or following
 * an edit elsewhere goes through showFamily, which records whether the instrument is a guitar and
 * then calls enableControls. Toggling the switch calls enableControls directly, so it relies on
 * the family recorded last. Reading back takes the value of each choice whether or not its control
 * is enabled.
 */
#include "settings/SoundPane.h"

#include "model/InstrumentPresets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace kelvaro {

SoundPane::SoundPane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("soundPane"));
    QGroupBox* voice = addGroup("voiceGroup", tr("Voice"));
    m_enabled = addCheckBox(voice, "soundBox", tr("Sound on"));
    auto* volumeRow = new QWidget(voice);
    auto* row = new QHBoxLayout(volumeRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* volumeLabel = new QLabel(tr("Volume"), volumeRow);
    m_volume = new QSlider(Qt::Horizontal, volumeRow);
    m_volume->setObjectName(QStringLiteral("volumeSlider"));
    m_volume->setRange(0, Settings::Sound::MaxVolume);
    m_volume->setPageStep(10);
    m_volume->setAccessibleName(tr("Volume"));
    volumeLabel->setBuddy(m_volume);
    row->addWidget(volumeLabel);
    row->addWidget(m_volume, 1);
    voice->layout()->addWidget(volumeRow);
    // Sliders report every step; the edit is the value where the user lets go
    // or each key press.
    connect(m_volume, &QSlider::valueChanged, this, &ChoicesPane::edited);
    // The order of these entries must match the numeric values of Settings::Voice, because
    // showChoices and readChoices cast between the enum and the list index; "Follow the skin" is
    // index 0.
    m_instrument = addList(voice, "instrumentList", tr("Instrument"),
                           {tr("Follow the skin"), tr("Nylon-string guitar"),
                            tr("Steel-string guitar"), tr("Electric guitar")});
    m_voiceNote = new QLabel(voice);
    m_voiceNote->setObjectName(QStringLiteral("voiceNote"));
    m_voiceNote->setWordWrap(true);
    m_voiceNote->hide();
    voice->layout()->addWidget(m_voiceNote);

    QGroupBox* when = addGroup("whenGroup", tr("Play"));
    m_playOnClick = addCheckBox(when, "playOnClickBox",
                                tr("Play a position when it is clicked outside a drill"));
    m_playQuestion = addCheckBox(when, "playQuestionBox", tr("Play each question's note"));
    m_playCorrection =
        addCheckBox(when, "playCorrectionBox", tr("Play the right note after a wrong answer"));

    // Stays hidden, taking no room in the layout, until setStatus gets a text that isn't empty.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("soundStatus"));
    m_status->setWordWrap(true);
    m_status->hide();
    layout()->addWidget(m_status);
    layout()->addStretch();
    connect(m_enabled, &QCheckBox::toggled, this, &SoundPane::enableControls);
}

void SoundPane::showChoices(const Settings& settings) {
    m_enabled->setChecked(settings.sound.enabled);
    m_volume->setValue(settings.sound.volume);
    m_instrument->setCurrentIndex(static_cast<int>(settings.sound.voice));
    m_playOnClick->setChecked(settings.sound.playOnClick);
    m_playQuestion->setChecked(settings.sound.playQuestion);
    m_playCorrection->setChecked(settings.sound.playCorrection);
    // Comes after the switch is set, and is needed even when setChecked changes nothing: toggled
    // is then not emitted, and this call is what refreshes the enabled states.
    showFamily(makeInstrument(settings.instrument).family);
}

// Takes only the instrument from the edited settings; the sound controls keep what they show.
void SoundPane::followEdits(const Settings& edited) {
    showFamily(makeInstrument(edited.instrument).family);
}

void SoundPane::showFamily(InstrumentFamily family) {
    // Must be set before enableControls runs below, which reads it. The list's index is left
    // alone, so a guitar voice chosen earlier survives a change to a bass and back.
    m_guitar = family == InstrumentFamily::Guitar;
    switch (family) {
    case InstrumentFamily::Bass:
        m_voiceNote->setText(
            tr("A bass plays with the electric bass voice; the list is for guitars."));
        break;
    case InstrumentFamily::Ukulele:
        m_voiceNote->setText(
            tr("A ukulele plays with the nylon-string voice; the list is for guitars."));
        break;
    case InstrumentFamily::Guitar:
        m_voiceNote->clear();
        break;
    }
    m_voiceNote->setVisible(!m_guitar);
    enableControls();
}

// Disabled controls still hold their values, so turning the sound off loses none of the other
// choices.
void SoundPane::readChoices(Settings& settings) const {
    settings.sound.enabled = m_enabled->isChecked();
    settings.sound.volume = m_volume->value();
    settings.sound.voice = static_cast<Settings::Voice>(m_instrument->currentIndex());
    settings.sound.playOnClick = m_playOnClick->isChecked();
    settings.sound.playQuestion = m_playQuestion->isChecked();
    settings.sound.playCorrection = m_playCorrection->isChecked();
}

void SoundPane::setStatus(const QString& text) {
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

// With the sound off the other choices are kept but cannot be changed.
void SoundPane::enableControls() {
    for (QWidget* control : std::initializer_list<QWidget*>{m_volume, m_instrument, m_playOnClick,
                                                            m_playQuestion, m_playCorrection})
        control->setEnabled(m_enabled->isChecked());
    // Narrows what the loop just set: with the sound on and a ukulele, the loop enables the list
    // and this line disables it again.
    m_instrument->setEnabled(m_enabled->isChecked() && m_guitar);
}

} // namespace kelvaro
