#pragma once

#include "model/Instrument.h"
#include "model/Position.h"
#include "model/PositionGrid.h"

#include <optional>

namespace kelvaro {

class PracticeStats;

// One skill's figure for every position of an instrument's neck, for
// colouring the fretboard: the share of right answers or the median time of
// the recent answers. A position never asked, or off the neck, has no
// figure and stays uncoloured.
class Heatmap {
public:
    enum class Measure { Accuracy, ResponseTime };

    // The times that map to the ends of the scale: at or under FastMs is as
    // good as it gets, at or over SlowMs as poor. Fixed, so that a colour
    // means the same next week as today.
    static constexpr int FastMs = 1000;
    static constexpr int SlowMs = 6000;

    // Empty, with room for a six-string neck of the most frets: a map
    // built by hand with set().
    Heatmap() : Heatmap(6, Instrument::MaxFrets) {}
    // Empty, the size of the neck of strings up to the last fret.
    Heatmap(int strings, int lastFret, Measure measure = Measure::Accuracy);
    // The figures of the stats, sized from their instrument.
    Heatmap(const PracticeStats& stats, Measure measure);

    Measure measure() const { return m_measure; }
    int strings() const { return m_values.strings(); }
    int lastFret() const { return m_values.lastFret(); }
    bool empty() const { return m_seen == 0; }
    // A fraction (0..1) for accuracy, milliseconds for time; none when unseen.
    std::optional<double> value(Position position) const;
    // Where the figure lies on the scale: 0 poor, 1 good; none when unseen.
    std::optional<double> level(Position position) const;
    static double levelOf(Measure measure, double value);

    // Sets one position's figure; the store's figures come in through the
    // constructor, this is for building one by hand.
    void set(Position position, double value);

private:
    Measure m_measure = Measure::Accuracy;
    PositionGrid<std::optional<double>> m_values;
    int m_seen = 0;
};

} // namespace kelvaro
