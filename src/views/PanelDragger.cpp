#include "PanelDragger.h"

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
    if (panel)
        panel->raise();
    m_dragX = localPressPos.x();
    m_dragY = localPressPos.y();
}

bool PanelDragger::move(QPoint localPos) {
    if (m_dragX <= 0 || !m_pressed)
        return false;
    m_pressed->move(m_pressed->pos() + QPoint(localPos.x() - m_dragX, localPos.y() - m_dragY));
    return true;
}

void PanelDragger::release() {
    m_dragX = -1;
    QWidget* panel = m_pressed;
    if (!panel || !panel->parentWidget())
        return;
    const QSize client = panel->parentWidget()->size();
    int left = panel->x();
    int top = panel->y();
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    if (left > client.width() - panel->width())
        left = client.width() - panel->width();
    if (top >= client.height() - panel->height())
        top = client.height() - panel->height();
    panel->move(left, top);
    if (QWidget* other = otherPanel(panel))
        other->move(left, top);
}

} // namespace kelvaro
