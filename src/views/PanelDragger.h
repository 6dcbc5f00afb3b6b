#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace kelvaro {

// Drags the staff panel and the notes-circle panel, which share one place:
// a press on a panel's picture brings that panel to the front and notes the
// press point; moves carry the panel so the point stays under the pointer;
// the release keeps the panel inside its parent and brings the other panel
// to the same place. A move without the left button held ends the drag as a
// release would: a modal dialog that opened meanwhile took the release.
class PanelDragger {
public:
    PanelDragger() = default;
    PanelDragger(QWidget* staffPanel, QWidget* circlePanel) { setPanels(staffPanel, circlePanel); }
    void setPanels(QWidget* staffPanel, QWidget* circlePanel);

    // Positions are in the coordinates of the pressed picture, which moves
    // with its panel.
    void press(QWidget* panel, QPoint localPressPos);
    // Moves the pressed panel while a drag is in progress; true if it did.
    bool move(QPoint localPos, Qt::MouseButtons buttons);
    void release();

    bool dragging() const { return m_dragging; }
    QPoint pressPoint() const { return m_pressPoint; }

private:
    QWidget* otherPanel(const QWidget* panel) const;

    QPointer<QWidget> m_staffPanel;
    QPointer<QWidget> m_circlePanel;
    QPointer<QWidget> m_pressed;
    QPoint m_pressPoint;
    bool m_dragging = false;
};

} // namespace kelvaro
