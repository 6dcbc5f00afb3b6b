/*
 * Turns drill numbers, times and fretboard positions into the text the user reads. Modes and types
 * are looked up by index through entry(), while descriptions come from DrillDescriptions; both
 * give an empty text for an index out of range. The summary lines are put together from their
 * values on each call.
 */
#include "DrillTexts.h"

#include "DrillChoice.h"
#include "DrillDescriptions.h"

#include <QStringList>

#include <array>

namespace kelvaro {

namespace {

template <std::size_t Count> QString entry(const std::array<const char*, Count>& names, int index) {
    // The sign is tested before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(Count))
        return {};
    return QString::fromLatin1(names[static_cast<std::size_t>(index)]);
}

} // namespace

QString DrillTexts::modeName(int drillMode) {
    static constexpr std::array<const char*, DrillModeCount> names = {
        "1min (time mode)", "2min (time mode)", "5min (time mode)",
        "20 questions",     "50 questions",     "100 questions"};
    return entry(names, drillMode);
}

QString DrillTexts::typeName(int drillType) {
    static constexpr std::array<const char*, DrillTypeCount> names = {
        "Name note", "Show note", "Write note", "Flash", "Visualize", "Hear note"};
    return entry(names, drillType);
}

QString DrillTexts::description(int drillType) {
    return QString::fromStdString(DrillDescriptions::of(drillType));
}

QString DrillTexts::medianTimeLine(int medianMs) {
    QString line = QStringLiteral("median answer time:");
    // A negative median adds no time, so the line ends at its colon.
    if (medianMs >= 0) {
        // Adding 50 rounds to the nearest tenth: 1949 ms gives 19 and reads "1.9 s", 1950 ms gives
        // 20 and reads "2.0 s".
        const int tenths = (medianMs + 50) / 100;
        line += QStringLiteral(" %1.%2 s").arg(tenths / 10).arg(tenths % 10);
    }
    return line;
}

QString DrillTexts::positionName(Position position) {
    return QStringLiteral("string %1, fret %2").arg(position.string).arg(position.fret);
}

// The summary has room for a few positions; the rest are counted, and the
// progress window lists them all.
QString DrillTexts::missedLine(const std::vector<Position>& missed) {
    constexpr std::size_t Shown = 4;
    QStringList names;
    for (std::size_t i = 0; i < missed.size() && i < Shown; ++i)
        names << positionName(missed[i]);
    QString line = QStringLiteral("missed: ") +
                   (names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral("; ")));
    // Six misses show four positions "and 2 more"; exactly four show no count.
    if (missed.size() > Shown)
        line += QStringLiteral(" and %1 more").arg(missed.size() - Shown);
    return line;
}

} // namespace kelvaro
