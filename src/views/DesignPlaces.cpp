#include "views/DesignPlaces.h"

#include "views/UiScale.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include <algorithm>

namespace kelvaro {

DesignPlaces::DesignPlaces(QWidget& window) : m_window(&window), m_windowSize(window.size()) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (widget->isWindow() || (parent && parent->layout()))
            continue;
        m_places.push_back({widget, widget->geometry()});
    }
}

void DesignPlaces::apply(double scale) const {
    if (!m_window)
        return;
    m_window->setFixedSize(UiScale::size(m_windowSize, scale));
    for (const Place& place : m_places) {
        if (!place.widget)
            continue;
        QRect placed = UiScale::rect(place.design, scale);
        // A scaled font's text may need a pixel or two more than its
        // design width times the scale.
        const bool text = qobject_cast<QAbstractButton*>(place.widget) ||
                          (qobject_cast<QLabel*>(place.widget) &&
                           !qobject_cast<QLabel*>(place.widget)->wordWrap());
        if (text && place.widget->sizeHint().width() > placed.width()) {
            placed.setWidth(place.widget->sizeHint().width());
            // Kept inside its parent's frame (laid out before it), moved
            // left if it must be.
            const QWidget* parent = place.widget->parentWidget();
            const int right = parent ? parent->width() - 2 : placed.right();
            if (placed.right() > right)
                placed.moveRight(std::max(0, right));
        }
        place.widget->setGeometry(placed);
    }
}

} // namespace kelvaro
