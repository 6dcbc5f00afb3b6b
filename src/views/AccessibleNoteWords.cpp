/*
 * Turns staff spellings and MIDI notes into translated words. A spelling is a letter, an octave
 * digit with an optional minus, then up to two signs; octaveOf splits it, spokenSpelling words the
 * letter and signs, and the written-note functions add the octave and the clef. spokenWrittenPitch
 * starts from a number instead and builds small spellings to reuse the same words.
 */
#include "views/AccessibleNoteWords.h"

#include <QCoreApplication>

#include <array>

namespace kelvaro {

QString spokenPitchClass(int pitchClass) {
    // The table holds source texts only; each call looks up the translation, so a change of
    // language takes effect at once.
    static constexpr std::array<const char*, 12> Words = {
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "C"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "C sharp or D flat"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "D"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "D sharp or E flat"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "E"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "F"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "F sharp or G flat"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "G"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "G sharp or A flat"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "A"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "A sharp or B flat"),
        QT_TRANSLATE_NOOP("AccessibleNoteWords", "B")};
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    return QCoreApplication::translate("AccessibleNoteWords",
                                       Words[static_cast<size_t>(pitchClass)]);
}

namespace {
// A spelling's octave digit counts from the low E string's written E (E3),
// and its octaves change at C as scientific pitch does.
constexpr int SpellingOctaveShift = 2;

QString withOctave(const QString& words, int octave, bool natural) {
    // "A3", but "F sharp 4": the number apart from the words of the sign.
    return natural ? words + QString::number(octave)
                   : words + QLatin1Char(' ') + QString::number(octave);
}

QString onTheClef(const QString& note, Clef clef) {
    if (clef == Clef::Bass)
        return QCoreApplication::translate("AccessibleNoteWords", "%1 on the bass clef").arg(note);
    return QCoreApplication::translate("AccessibleNoteWords", "%1 on the treble clef").arg(note);
}

// The spelling's octave digit, and where its signs begin: after a minus
// and a digit below octave 0 ("b-1f").
bool octaveOf(std::string_view spelling, int& octave, std::size_t& signs) {
    if (spelling.size() < 2)
        return false;
    // "a1" has its digit at index 1 and its signs from 2; "b-1f" has them at 2 and 3.
    const bool belowZero = spelling[1] == '-';
    const std::size_t digit = belowZero ? 2 : 1;
    // The length is tested before the digit is read, so "b-" is refused without reading past its
    // end.
    if (spelling.size() <= digit || spelling[digit] < '0' || spelling[digit] > '5')
        return false;
    octave = (spelling[digit] - '0') * (belowZero ? -1 : 1);
    // Below zero only octave -1 exists; "b-2" ends here.
    if (octave < -1)
        return false;
    signs = digit + 1;
    return true;
}
} // namespace

QString spokenWrittenOctave(std::string_view spelling) {
    const QString words = spokenSpelling(spelling);
    int octave = 0;
    std::size_t signs = 0;
    if (words.isEmpty() || !octaveOf(spelling, octave, signs))
        return {};
    // Nothing after the digit means a natural. "b-1f" has octave -1 + 2 = 1 and a sign, which
    // gives "B flat 1".
    return withOctave(words, octave + SpellingOctaveShift, spelling.size() == signs);
}

QString spokenWrittenNote(std::string_view spelling, Clef clef) {
    const QString note = spokenWrittenOctave(spelling);
    return note.isEmpty() ? note : onTheClef(note, clef);
}

QString spokenWrittenPitch(int writtenMidi, Clef clef) {
    // Division and remainder below would give a wrong octave and a negative index for a negative
    // note.
    if (writtenMidi < 0)
        return {};
    // The letters in the order of the pitch classes, a black key between two.
    static constexpr std::string_view Letters = "ccddeffggaab";
    static constexpr std::string_view Black = "010100101010";
    const int pitchClass = writtenMidi % 12;
    const int octave = writtenMidi / 12 - 1;
    const auto index = static_cast<std::size_t>(pitchClass);
    // The "1" only makes the spelling valid, as spokenSpelling leaves the octave out; the number
    // spoken is the MIDI note's own.
    const auto spelled = [&](char letter, const char* sign) {
        const std::string spelling = std::string(1, letter) + "1" + sign;
        return withOctave(spokenSpelling(spelling), octave, *sign == '\0');
    };
    if (Black[index] == '0')
        return onTheClef(spelled(Letters[index], ""), clef);
    // Note 61 has pitch class 1 and octave 4: "C sharp 4 or D flat 4". The last black key is index
    // 10, so index + 1 stays inside Letters, and both names share one octave.
    return onTheClef(QCoreApplication::translate("AccessibleNoteWords", "%1 or %2")
                         .arg(spelled(Letters[index], "s"), spelled(Letters[index + 1], "f")),
                     clef);
}

QString spokenSpelling(std::string_view spelling) {
    int octave = 0;
    std::size_t signs = 0;
    if (!octaveOf(spelling, octave, signs) || spelling.size() > signs + 2)
        return {};
    const char letter = spelling.front();
    const std::string_view letters = "cdefgabCDEFGAB";
    if (letters.find(letter) == std::string_view::npos)
        return {};
    // The letters go through translation too: German speaks B as H.
    const char upper[2] = {static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter), '\0'};
    // The seven letters are marked for translation by the natural notes in spokenPitchClass's
    // table.
    QString name = QCoreApplication::translate("AccessibleNoteWords", upper);
    const std::string_view sign = spelling.substr(signs);
    if (sign.empty())
        return name;
    if (sign == "s")
        return QCoreApplication::translate("AccessibleNoteWords", "%1 sharp").arg(name);
    if (sign == "f")
        return QCoreApplication::translate("AccessibleNoteWords", "%1 flat").arg(name);
    if (sign == "ss")
        return QCoreApplication::translate("AccessibleNoteWords", "%1 double sharp").arg(name);
    if (sign == "ff")
        return QCoreApplication::translate("AccessibleNoteWords", "%1 double flat").arg(name);
    // Any other ending, such as "sf", is no spelling.
    return {};
}

} // namespace kelvaro
