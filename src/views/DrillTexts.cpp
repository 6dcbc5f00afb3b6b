/*
 * Turns drill choices and results into translated text for the user. Names come from tables
 * indexed by mode or type, descriptions from DrillDescriptions, and the key hints from the kind of
 * answer a type expects; briefing() joins the last two. The summary lines are built from a time
 * and a list of positions. Nothing is cached: each call translates anew, so it follows the
 * translators installed at that moment.
 */
#include "views/DrillTexts.h"

#include "model/DrillChoice.h"
#include "views/DrillDescriptions.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace kelvaro {

namespace {

QString translated(const char* text) {
    // The lookup matches context and source text together, so text passed here must be marked
    // under "DrillTexts" too.
    return QCoreApplication::translate("DrillTexts", text);
}

// Count is deduced from the table, so the bounds follow its size: with 6 names, -1 and 6 both give
// a null QString.
template <std::size_t Count> QString entry(const std::array<const char*, Count>& names, int index) {
    if (index < 0 || index >= static_cast<int>(Count))
        return {};
    return translated(names[static_cast<std::size_t>(index)]);
}

} // namespace

QString DrillTexts::modeName(int drillMode) {
    // The order is that of the stored indexes, so moving an entry would rename a saved choice.
    static constexpr std::array<const char*, DrillModeCount> names = {
        QT_TRANSLATE_NOOP("DrillTexts", "1min (time mode)"),
        QT_TRANSLATE_NOOP("DrillTexts", "2min (time mode)"),
        QT_TRANSLATE_NOOP("DrillTexts", "5min (time mode)"),
        QT_TRANSLATE_NOOP("DrillTexts", "20 questions"),
        QT_TRANSLATE_NOOP("DrillTexts", "50 questions"),
        QT_TRANSLATE_NOOP("DrillTexts", "100 questions")};
    return entry(names, drillMode);
}

QString DrillTexts::typeName(int drillType) {
    static constexpr std::array<const char*, DrillTypeCount> names = {
        QT_TRANSLATE_NOOP("DrillTexts", "Name note"),
        QT_TRANSLATE_NOOP("DrillTexts", "Show note"),
        QT_TRANSLATE_NOOP("DrillTexts", "Write note"),
        QT_TRANSLATE_NOOP("DrillTexts", "Flash"),
        QT_TRANSLATE_NOOP("DrillTexts", "Visualize"),
        QT_TRANSLATE_NOOP("DrillTexts", "Hear note")};
    return entry(names, drillType);
}

QString DrillTexts::description(int drillType) {
    const std::string& text = DrillDescriptions::of(drillType);
    // The context must be the one the texts were marked under in DrillDescriptions, not
    // "DrillTexts", or they would stay in English.
    return text.empty() ? QString()
                        : QCoreApplication::translate("DrillDescriptions", text.c_str());
}

QString DrillTexts::keysLine(int drillType, int strings) {
    // Checked before the cast, so answerKindOf() gets only values within the type range.
    if (drillType < 0 || drillType >= DrillTypeCount)
        return {};
    switch (answerKindOf(static_cast<DrillType>(drillType))) {
    case AnswerKind::Circle:
        return QCoreApplication::translate(
            "DrillTexts", "Keys: type the note name (C, C#, Db...) and press Enter.");
    case AnswerKind::Staff:
        return QCoreApplication::translate(
            "DrillTexts", "Keys: Up and Down move the note, Left and Right (or b and #) change "
                          "its sign, Enter writes it.");
    // Leaves the switch for the return below, the one hint that needs the number of strings.
    case AnswerKind::Fretboard:
        break;
    }
    return QCoreApplication::translate("DrillTexts",
                                       "Keys: the arrow keys move the cursor on the fretboard, 1 "
                                       "to %1 jump to a string, Enter answers.")
        .arg(strings);
}

QString DrillTexts::briefing(int drillType, int strings) {
    const QString keys = keysLine(drillType, strings);
    // An index outside the types gives no keys line, and then no line break is added either.
    return keys.isEmpty() ? description(drillType)
                          : description(drillType) + QLatin1Char('\n') + keys;
}

QString DrillTexts::fretboardKeysTip(int drillType, int strings) {
    if (drillType < 0 || drillType >= DrillTypeCount ||
        answerKindOf(static_cast<DrillType>(drillType)) != AnswerKind::Fretboard)
        return {};
    return QCoreApplication::translate(
               "DrillTexts", "The arrow keys move the cursor, 1 to %1 jump to a string, Enter "
                             "answers (outside a drill it plays the note).")
        .arg(strings);
}

QString DrillTexts::medianTimeLine(int medianMs) {
    if (medianMs < 0)
        return translated(QT_TRANSLATE_NOOP("DrillTexts", "median answer time:"));
    // Rounds to the nearest tenth in whole numbers: 2449 ms gives 24, shown as 2.4, and 2450 ms
    // gives 25, shown as 2.5.
    const int tenths = (medianMs + 50) / 100;
    return QCoreApplication::translate("DrillTexts", "median answer time: %1.%2 s")
        .arg(tenths / 10)
        .arg(tenths % 10);
}

QString DrillTexts::positionName(Position position) {
    return QCoreApplication::translate("DrillTexts", "string %1, fret %2")
        .arg(position.string)
        .arg(position.fret);
}

// The summary has room for a few positions; the rest are counted, and the
// progress window lists them all.
QString DrillTexts::missedLine(const std::vector<Position>& missed) {
    constexpr std::size_t Shown = 4;
    if (missed.empty())
        return translated(QT_TRANSLATE_NOOP("DrillTexts", "missed: none"));
    QStringList names;
    for (std::size_t i = 0; i < missed.size() && i < Shown; ++i)
        names << positionName(missed[i]);
    const QString list = names.join(QStringLiteral("; "));
    if (missed.size() <= Shown)
        return QCoreApplication::translate("DrillTexts", "missed: %1").arg(list);
    // With 6 misses the first four are named, followed by "and 2 more"; exactly four take the
    // branch above.
    return QCoreApplication::translate("DrillTexts", "missed: %1 and %2 more")
        .arg(list)
        .arg(missed.size() - Shown);
}

} // namespace kelvaro
