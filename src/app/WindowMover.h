#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;

namespace kelvaro {

// Moves or resizes a window, or moves a child panel, by a drag that began
// with a press on `source`. Nothing moves until the pointer has travelled
// the platform's drag distance with the left button held, so a click (a
// touchpad tap included) never moves anything, and the drag ends with the
// release, or with the first sign that the release went elsewhere.
//
// Where the program may place its own window (X11, and platforms without a
// window manager), the target follows the pointer so the pressed point stays
// under it. Where only the window manager may move windows (Wayland), the
// drag is handed to it once it has begun.
class WindowMover : public QObject {
    Q_OBJECT
public:
    enum class Mode { Move, ResizeBottomRight };

    // Watches the press at globalPress on source; deletes itself when the
    // drag is over.
    static void arm(QWidget* target, QWidget* source, QPoint globalPress, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowMover(QWidget* target, QWidget* source, QPoint globalPress, Mode mode);
    bool handOver();
    void follow(QPoint globalPos);
    void finish();

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_source;
    QPoint m_pressGlobal;
    QPoint m_startPos;
    QSize m_startSize;
    Mode m_mode;
    bool m_following = false; // past the drag distance
};

} // namespace kelvaro
