#include "AccessibleNoteWords.h"

#include <QCoreApplication>

#include <array>

namespace kelvaro {

QString spokenPitchClass(int pitchClass) {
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

QString spokenSpelling(std::string_view spelling) {
    if (spelling.size() < 2 || spelling.size() > 4)
        return {};
    const char letter = spelling.front();
    const std::string_view letters = "cdefgabCDEFGAB";
    if (letters.find(letter) == std::string_view::npos || spelling[1] < '1' || spelling[1] > '5')
        return {};
    // The letters go through translation too: German speaks B as H.
    const char upper[2] = {static_cast<char>(letter >= 'a' ? letter - 'a' + 'A' : letter), '\0'};
    const QString name = QCoreApplication::translate("AccessibleNoteWords", upper);
    const std::string_view sign = spelling.substr(2);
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
    return {};
}

} // namespace kelvaro
