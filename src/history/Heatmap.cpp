/*
 * Holds one optional figure per neck position, filled from practice statistics or by hand through
 * set, and turns figures into a 0 to 1 level for colouring.
 */
#include "history/Heatmap.h"

#include "history/PracticeStats.h"

#include <algorithm>

namespace kelvaro {

Heatmap::Heatmap(int strings, int lastFret, Measure measure)
    : m_measure(measure), m_values(strings, lastFret) {}

Heatmap::Heatmap(const PracticeStats& stats, Measure measure)
    : Heatmap(stats.instrument().strings(), stats.instrument().frets, measure) {
    m_values.forEach([&](Position p, const std::optional<double>&) {
        if (const PracticeStats::PositionRecord* r = stats.at(p))
            set(p, measure == Measure::Accuracy ? double(r->correct) / r->attempts
                                                : double(r->medianMs));
    });
}

void Heatmap::set(Position position, double value) {
    std::optional<double>* slot = m_values.find(position);
    if (!slot)
        return;
    // Counts a position the first time it gets a figure; setting it again replaces the value
    // without raising m_seen, on which empty() rests.
    m_seen += !slot->has_value();
    *slot = value;
}

std::optional<double> Heatmap::value(Position position) const {
    return m_values[position];
}

double Heatmap::levelOf(Measure measure, double value) {
    if (measure == Measure::Accuracy)
        return std::clamp(value, 0.0, 1.0);
    // Faster is better, so the scale is reversed: 1000 ms gives 1, 3500 ms gives 0.5, and 6000 ms
    // or more gives 0.
    return std::clamp((SlowMs - value) / (SlowMs - FastMs), 0.0, 1.0);
}

std::optional<double> Heatmap::level(Position position) const {
    const std::optional<double> v = value(position);
    if (!v)
        return std::nullopt;
    return levelOf(m_measure, *v);
}

} // namespace kelvaro
