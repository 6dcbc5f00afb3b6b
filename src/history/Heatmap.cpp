#include "history/Heatmap.h"

#include "history/PracticeStats.h"

#include <algorithm>

namespace kelvaro {

namespace {
std::size_t index(int value) {
    return static_cast<std::size_t>(value);
}
} // namespace

Heatmap::Heatmap(const PracticeStats& stats, Measure measure) : m_measure(measure) {
    for (int s = 1; s <= Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f)
            if (const PracticeStats::PositionRecord* r = stats.at({s, f}))
                set({s, f}, measure == Measure::Accuracy ? double(r->correct) / r->attempts
                                                         : double(r->medianMs));
}

void Heatmap::set(Position position, double value) {
    if (!position.onBoard())
        return;
    auto& slot = m_values[index(position.string - 1)][index(position.fret)];
    m_seen += !slot.has_value();
    slot = value;
}

std::optional<double> Heatmap::value(Position position) const {
    if (!position.onBoard())
        return std::nullopt;
    return m_values[index(position.string - 1)][index(position.fret)];
}

double Heatmap::levelOf(Measure measure, double value) {
    if (measure == Measure::Accuracy)
        return std::clamp(value, 0.0, 1.0);
    return std::clamp((SlowMs - value) / (SlowMs - FastMs), 0.0, 1.0);
}

std::optional<double> Heatmap::level(Position position) const {
    const std::optional<double> v = value(position);
    if (!v)
        return std::nullopt;
    return levelOf(m_measure, *v);
}

} // namespace kelvaro
