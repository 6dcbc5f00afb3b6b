#pragma once

#include "model/Instrument.h"
#include "settings/ChoicesPane.h"

class QLabel;
class QSlider;

namespace kelvaro {

// The "Sound" tab: whether and how the instrument's voice plays, and when.
// The voice list is the guitar's: a bass or a ukulele has a voice of its
// own, which a line under the list names while the list rests.
class SoundPane : public ChoicesPane {
    Q_OBJECT
public:
    explicit SoundPane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;
    // The instrument chosen on the Instrument tab picks which voice plays.
    void followEdits(const Settings& edited) override;
    // One line about the sound output (no device, no soundfont); empty for
    // none.
    void setStatus(const QString& text);

    QCheckBox* enabledBox() const { return m_enabled; }
    QSlider* volumeSlider() const { return m_volume; }
    QComboBox* instrumentList() const { return m_instrument; }
    QCheckBox* playOnClickBox() const { return m_playOnClick; }
    QCheckBox* playQuestionBox() const { return m_playQuestion; }
    QCheckBox* playCorrectionBox() const { return m_playCorrection; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* voiceNote() const { return m_voiceNote; }

private:
    void showFamily(InstrumentFamily family);
    void enableControls();

    QCheckBox* m_enabled = nullptr;
    QSlider* m_volume = nullptr;
    QComboBox* m_instrument = nullptr;
    QLabel* m_voiceNote = nullptr;
    bool m_guitar = true;
    QCheckBox* m_playOnClick = nullptr;
    QCheckBox* m_playQuestion = nullptr;
    QCheckBox* m_playCorrection = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace kelvaro
