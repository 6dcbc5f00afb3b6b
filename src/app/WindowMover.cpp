#include "app/WindowMover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kelvaro {

namespace {
// A window manager anchors an interactive move at the window's place as it
// knows it, and an X11 window manager learns of the program's own moves too
// late for that: the pointer's way to the drag distance would be lost. So
// the program moves its window itself wherever it may.
bool windowManagerOnly() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland"));
}
} // namespace

void WindowMover::arm(QWidget* target, QWidget* source, QPoint globalPress, Mode mode) {
    // Parented to the source, so it dies with it.
    new WindowMover(target, source, globalPress, mode);
}

WindowMover::WindowMover(QWidget* target, QWidget* source, QPoint globalPress, Mode mode)
    : QObject(source), m_target(target), m_source(source), m_pressGlobal(globalPress),
      m_startPos(target->pos()), m_startSize(target->size()), m_mode(mode) {
    source->installEventFilter(this);
}

bool WindowMover::handOver() {
    QWindow* handle = m_target->isWindow() ? m_target->windowHandle() : nullptr;
    if (!handle || !windowManagerOnly())
        return false;
    return m_mode == Mode::Move ? handle->startSystemMove()
                                : handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
}

void WindowMover::follow(QPoint globalPos) {
    const QPoint delta = globalPos - m_pressGlobal;
    if (m_mode == Mode::Move) {
        m_target->move(m_startPos + delta);
        return;
    }
    const QSize wanted(m_startSize.width() + delta.x(), m_startSize.height() + delta.y());
    m_target->resize(wanted.expandedTo(m_target->minimumSize()));
}

void WindowMover::finish() {
    if (m_source)
        m_source->removeEventFilter(this);
    deleteLater();
}

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    if (!m_target) {
        finish();
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        if (!(move->buttons() & Qt::LeftButton)) {
            finish(); // the release went elsewhere (a dialog took the pointer)
            return false;
        }
        if (!m_following) {
            if ((global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
                return true;
            if (handOver()) {
                finish();
                return true;
            }
            m_following = true;
        }
        follow(global);
        return true;
    }
    case QEvent::MouseButtonPress: // a new press: this drag ended out of sight
        finish();
        break;
    case QEvent::MouseButtonRelease:
        if (m_following)
            follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        finish();
        return m_following;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvaro
