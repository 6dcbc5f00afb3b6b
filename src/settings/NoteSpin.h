#pragma once

#include "model/NoteNames.h"

#include <QSpinBox>

namespace kelvaro {

// A spin box whose value is a MIDI note, shown and typed as a note with
// its octave in the user's note-name style ("E2", German "H1"); the arrows
// move a semitone. Its accessible value is that text.
class NoteSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit NoteSpin(QWidget* parent = nullptr);

    void setNameStyle(NoteNameStyle style);
    NoteNameStyle nameStyle() const { return m_style; }

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    // The note the text names in the style or as a tuner writes it ("F#2",
    // "Bb1"); -1 for none in range.
    int noteOf(const QString& text) const;

    NoteNameStyle m_style = NoteNameStyle::English;
};

} // namespace kelvaro
