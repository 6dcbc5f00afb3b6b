/*
 * Moves the pressed one of two panels with the pointer and lines both up when the drag ends. press
 * starts a drag, move carries it on, and release, called from outside or by a move without the
 * left button, clamps the position and copies it to the other panel.
 */
#include "views/PanelDragger.h"

#include <algorithm>

namespace kelvaro {

void PanelDragger::setPanels(QWidget* staffPanel, QWidget* circlePanel) {
    m_staffPanel = staffPanel;
    m_circlePanel = circlePanel;
}

QWidget* PanelDragger::otherPanel(const QWidget* panel) const {
    if (panel == m_staffPanel)
        return m_circlePanel;
    if (panel == m_circlePanel)
        return m_staffPanel;
    return nullptr;
}

void PanelDragger::press(QWidget* panel, QPoint localPressPos) {
    m_pressed = panel;
    m_dragging = panel != nullptr;
    m_pressPoint = localPressPos;
    if (panel)
        panel->raise();
}

bool PanelDragger::move(QPoint localPos, Qt::MouseButtons buttons) {
    if (!m_dragging || !m_pressed)
        return false;
    if (!(buttons & Qt::LeftButton)) {
        release();
        return false;
    }
    // localPos is relative to the panel, which moves too. Pressed at (10, 10) and now at (13, 10),
    // the panel goes 3 right, and the pointer is at (10, 10) in it again.
    m_pressed->move(m_pressed->pos() + localPos - m_pressPoint);
    return true;
}

void PanelDragger::release() {
    if (!m_dragging)
        return;
    m_dragging = false;
    QWidget* panel = m_pressed;
    if (!panel || !panel->parentWidget())
        return;
    const QSize client = panel->parentWidget()->size();
    // The right and bottom edges first, so a panel larger than its parent
    // keeps its top-left corner in view.
    const int left = std::max(0, std::min(panel->x(), client.width() - panel->width()));
    const int top = std::max(0, std::min(panel->y(), client.height() - panel->height()));
    panel->move(left, top);
    if (QWidget* other = otherPanel(panel))
        other->move(left, top);
}

} // namespace kelvaro
