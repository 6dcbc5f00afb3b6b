#include "app/ClientLayout.h"

#include "app/TitleBar.h"
#include "model/DesignSize.h"
#include "views/UiScale.h"

#include <cmath>

namespace kelvaro {

namespace {
// The fretboard fills the client area's width in the picture's proportion,
// standing on its bottom edge.
constexpr double FretboardProportion = double(DesignSize::Height) / DesignSize::Width;
// The start button's centre stays at the fraction of the client's height it
// has at the design size, 3 pixels from the left edge, or 8 from the right
// one when left-handed.
constexpr double StartCentreFraction =
    (ClientLayout::StartPlace.top() + ClientLayout::StartPlace.height() / 2.0) / DesignSize::Height;
constexpr int StartRight = 8;
constexpr int CaptionGap = 8;
// The grip's picture is larger than the corner it shows; this much of it
// stays visible in its parent's bottom-right corner.
constexpr QSize GripCorner{20, 14};
} // namespace

ClientLayout::ClientLayout(QSize client, bool leftHanded)
    : m_client(client), m_leftHanded(leftHanded), m_scale(UiScale::ofClient(client)) {}

QRect ClientLayout::fretboard() const {
    const int height = static_cast<int>(m_client.width() * FretboardProportion);
    return {0, m_client.height() - height, m_client.width(), height};
}

QRect ClientLayout::titleBar() const {
    return {0, 0, m_client.width(), UiScale::length(TitleBar::Height, m_scale)};
}

QPoint ClientLayout::grip(bool onFretboard) const {
    const QSize parent = onFretboard ? fretboard().size() : m_client;
    return {parent.width() - GripCorner.width(), parent.height() - GripCorner.height()};
}

QRect ClientLayout::startButton() const {
    const QSize size = UiScale::size(StartPlace.size(), m_scale);
    const int top = static_cast<int>(m_client.height() * StartCentreFraction - size.height() / 2.0);
    const int left = m_leftHanded
                         ? m_client.width() - UiScale::length(StartRight, m_scale) - size.width()
                         : UiScale::length(StartPlace.left(), m_scale);
    return {QPoint(left, top), size};
}

// The caption reads outwards from the button, on the side away from the edge.
QRect ClientLayout::startCaption(QSize caption) const {
    const QRect button = startButton();
    const int gap = UiScale::length(CaptionGap, m_scale);
    const int left =
        m_leftHanded ? button.left() - gap - caption.width() : button.left() + button.width() + gap;
    return {QPoint(left, button.top() + (button.height() - caption.height()) / 2), caption};
}

QPoint ClientLayout::place(QPoint design) const {
    return UiScale::point(design, m_scale);
}

QPoint ClientLayout::designPlace(QPoint placed, double scale) {
    return {static_cast<int>(std::lround(placed.x() / scale)),
            static_cast<int>(std::lround(placed.y() / scale))};
}

} // namespace kelvaro
