#pragma once

#include "views/ButtonFace.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kelvaro {

// Where the parts of the main window's client area go for one client size
// and one hand: the fretboard, the title bar, the resize grip, the Start
// button and its caption, and the panels' places at the UI scale. A plain
// value: the window applies it, and the tests read the same numbers the
// window uses.
class ClientLayout {
public:
    // Places in the 800 x 500 design space. The staff and the notes circle
    // share one place, so a drill that swaps them keeps it.
    static constexpr QPoint PanelPlace{6, 57};
    static constexpr QPoint StatisticsPlace{284, 58};
    static constexpr QPoint PromptPlace{4, 233};
    // The Start button at the design size, right-handed.
    static constexpr QRect StartPlace{QPoint(3, 463), ButtonFace::Size};

    ClientLayout(QSize client, bool leftHanded);

    QSize client() const { return m_client; }
    bool leftHanded() const { return m_leftHanded; }
    // How much larger than its design size everything is drawn (UiScale).
    double scale() const { return m_scale; }

    QRect fretboard() const;
    QRect titleBar() const;
    // The grip's top-left in its parent: the fretboard while that shows,
    // the client area otherwise.
    QPoint grip(bool onFretboard) const;
    QRect startButton() const;
    // The caption of a given size beside the Start button.
    QRect startCaption(QSize caption) const;

    // A design place in client pixels at this layout's scale.
    QPoint place(QPoint design) const;
    // The design place of a panel found at `placed` at `scale`. The scale
    // never drops below 1, so the read-back is exact.
    static QPoint designPlace(QPoint placed, double scale);

private:
    QSize m_client;
    bool m_leftHanded;
    double m_scale;
};

} // namespace kelvaro
