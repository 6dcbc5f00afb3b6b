#include "settings/NoteSpin.h"

#include "model/Instrument.h"
#include "settings/StringNames.h"

namespace kelvaro {

NoteSpin::NoteSpin(QWidget* parent) : QSpinBox(parent) {
    // The notes an open string may be tuned to.
    setRange(12, 96);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(false);
}

void NoteSpin::setNameStyle(NoteNameStyle style) {
    if (style == m_style)
        return;
    m_style = style;
    // Setting the (empty) prefix again makes the spin box write its text
    // anew and measure it again; the value itself is unchanged.
    setPrefix(prefix());
}

QString NoteSpin::textFromValue(int value) const {
    return noteWithOctave(value, m_style);
}

int NoteSpin::valueFromText(const QString& text) const {
    const int note = noteOf(text);
    return note < 0 ? value() : note;
}

// Typing passes through texts that begin a name ("F", "F♯"); only a whole
// name in range is taken.
QValidator::State NoteSpin::validate(QString& text, int&) const {
    const QString typed = text.trimmed();
    if (noteOf(typed) >= 0)
        return QValidator::Acceptable;
    for (int midi = minimum(); midi <= maximum(); ++midi)
        if (textFromValue(midi).startsWith(typed, Qt::CaseInsensitive))
            return QValidator::Intermediate;
    return typed.isEmpty() ? QValidator::Intermediate : QValidator::Invalid;
}

int NoteSpin::noteOf(const QString& text) const {
    const QString typed = text.trimmed();
    for (int midi = minimum(); midi <= maximum(); ++midi)
        if (textFromValue(midi).compare(typed, Qt::CaseInsensitive) == 0)
            return midi;
    QString tuner = typed;
    tuner.replace(QString::fromUtf8(SharpSign.data(), qsizetype(SharpSign.size())),
                  QStringLiteral("#"));
    tuner.replace(QString::fromUtf8(FlatSign.data(), qsizetype(FlatSign.size())),
                  QStringLiteral("b"));
    const int midi = midiOfName(tuner.toStdString());
    return midi >= minimum() && midi <= maximum() ? midi : -1;
}

} // namespace kelvaro
