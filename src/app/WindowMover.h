#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

namespace kelvaro {

// Moves or resizes a window, or moves a child panel, while the pointer that
// pressed `source` is held down. A top-level window asks the platform for
// its interactive move or resize first; where the platform refuses (no
// window manager, offscreen), the window follows the pointer by hand.
class WindowMover : public QObject {
    Q_OBJECT
public:
    enum class Mode { Move, ResizeBottomRight };

    static void start(QWidget* target, QWidget* source, QPoint globalPress, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowMover(QWidget* target, QWidget* source, QPoint globalPress, Mode mode);
    void follow(QPoint globalPos);

    QWidget* m_target;
    QPoint m_pressGlobal;
    QPoint m_startPos;
    QSize m_startSize;
    Mode m_mode;
};

} // namespace kelvaro
