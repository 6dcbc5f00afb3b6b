#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace kelvaro {

// Drags the staff panel and the notes-circle panel, which share one place:
// a press on a panel's picture brings that panel to the front and notes
// the press point (DragX, DragY); moves carry the panel so the point stays
// under the pointer; the release keeps the panel inside its parent and
// brings the other panel to the same place. A press on the picture's first
// column (x 0) starts no drag. Both panels share the one pair.
class PanelDragger {
public:
    PanelDragger() = default;
    PanelDragger(QWidget* staffPanel, QWidget* circlePanel) { setPanels(staffPanel, circlePanel); }
    void setPanels(QWidget* staffPanel, QWidget* circlePanel);

    // Positions are in the coordinates of the pressed picture, which moves
    // with its panel.
    void press(QWidget* panel, QPoint localPressPos);
    // Moves the pressed panel while a drag is in progress; true if it did.
    bool move(QPoint localPos);
    void release();

    bool dragging() const { return m_dragX > 0; }
    int DragX() const { return m_dragX; }
    int DragY() const { return m_dragY; }

private:
    QWidget* otherPanel(const QWidget* panel) const;

    QPointer<QWidget> m_staffPanel;
    QPointer<QWidget> m_circlePanel;
    QPointer<QWidget> m_pressed;
    int m_dragX = 0;
    int m_dragY = 0;
};

} // namespace kelvaro
