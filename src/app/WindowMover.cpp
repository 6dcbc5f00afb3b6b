#include "WindowMover.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kelvaro {

void WindowMover::start(QWidget* target, QWidget* source, QPoint globalPress, Mode mode) {
    if (target->isWindow()) {
        if (QWindow* handle = target->windowHandle()) {
            const bool system = mode == Mode::Move
                                    ? handle->startSystemMove()
                                    : handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            if (system)
                return;
        }
    }
    // Parented to the source, so it dies with it; it deletes itself on release.
    new WindowMover(target, source, globalPress, mode);
}

WindowMover::WindowMover(QWidget* target, QWidget* source, QPoint globalPress, Mode mode)
    : QObject(source), m_target(target), m_pressGlobal(globalPress), m_startPos(target->pos()),
      m_startSize(target->size()), m_mode(mode) {
    source->installEventFilter(this);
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

bool WindowMover::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        watched->removeEventFilter(this);
        deleteLater();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace kelvaro
