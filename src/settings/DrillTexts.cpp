#include "DrillTexts.h"

#include "DrillChoice.h"
#include "DrillDescriptions.h"

#include <array>

namespace kelvaro {

namespace {

template <std::size_t Count> QString entry(const std::array<const char*, Count>& names, int index) {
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
        "Name note", "Show note", "Write note", "Flash", "Visualize"};
    return entry(names, drillType);
}

QString DrillTexts::description(int drillType) {
    return QString::fromStdString(DrillDescriptions::of(drillType));
}

} // namespace kelvaro
