#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace kelvaro {

// The places of a window's widgets that it positions itself, to the pixel
// (no layout manages them), taken at the design size and given back at any
// UI scale. Widgets in layouts follow their layouts, which follow the
// scaled fonts.
class DesignPlaces {
public:
    // Takes the places as they are now, at scale 1.
    explicit DesignPlaces(QWidget& window);

    // Puts every widget at its design place times scale; a text control is
    // never made narrower than its text at that scale needs.
    void apply(double scale) const;

private:
    struct Place {
        QPointer<QWidget> widget;
        QRect design;
    };
    QPointer<QWidget> m_window;
    QSize m_windowSize;
    std::vector<Place> m_places;
};

} // namespace kelvaro
