#include "settings/NoteSpin.h"

#include "model/Instrument.h"
#include "settings/StringNames.h"

#include <QRegularExpression>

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

// Typing passes through what may become a name: a letter or syllable, a
// sign (♯ ♭, or # b as a tuner writes them) and an octave; only a whole
// name in range is taken.
QValidator::State NoteSpin::validate(QString& text, int&) const {
    static const QRegularExpression partial(
        QStringLiteral("^\\s*([A-Za-z]{1,3}([#b\u266F\u266D]{0,2})-?\\d?)?\\s*$"));
    if (noteOf(text) >= 0)
        return QValidator::Acceptable;
    return partial.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

// A note's names in the style, its sharp and its flat one for a black key,
// with the signs as shown or typed as # and b.
int NoteSpin::noteOf(const QString& text) const {
    const QString sharp = QString::fromUtf8(SharpSign.data(), qsizetype(SharpSign.size()));
    const QString flat = QString::fromUtf8(FlatSign.data(), qsizetype(FlatSign.size()));
    const QString typed = text.trimmed();
    for (int midi = minimum(); midi <= maximum(); ++midi) {
        const QString octave = QString::number(midi / 12 - 1);
        for (const std::string& form : pitchClassNames(midi % 12, m_style)) {
            const QString name = QString::fromStdString(form) + octave;
            QString plain = name;
            plain.replace(sharp, QStringLiteral("#")).replace(flat, QStringLiteral("b"));
            if (name.compare(typed, Qt::CaseInsensitive) == 0 ||
                plain.compare(typed, Qt::CaseInsensitive) == 0)
                return midi;
        }
    }
    QString tuner = typed;
    tuner.replace(sharp, QStringLiteral("#")).replace(flat, QStringLiteral("b"));
    const int midi = midiOfName(tuner.toStdString());
    return midi >= minimum() && midi <= maximum() ? midi : -1;
}

} // namespace kelvaro
