#include "app/ShakeClickGuard.h"

#include "app/WindowShaker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kelvaro {

ShakeClickGuard::ShakeClickGuard(QWidget& window, WindowShaker& shaker)
    : QObject(&window), m_window(window), m_shaker(shaker) {
    m_watch.setInterval(WindowShaker::JumpInterval);
    connect(&m_watch, &QTimer::timeout, this, &ShakeClickGuard::follow);
    connect(&shaker, &WindowShaker::started, this, [this] {
        m_watch.start();
        follow();
    });
    connect(&shaker, &WindowShaker::stopped, this, [this] {
        m_watch.stop();
        if (!m_clickTarget) // else the grab lasts until the click is over
            release();
    });
    m_window.installEventFilter(this);
}

ShakeClickGuard::~ShakeClickGuard() {
    release();
}

bool ShakeClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return false;
    if (m_forwarding && event->type() != QEvent::Hide)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        if (m_clickTarget) { // another button of the same click
            forward(mouse);
            return true;
        }
        if (!m_grabbing)
            return false;
        pressDuringShake(mouse);
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!m_clickTarget)
            return false;
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        forward(mouse);
        if (event->type() == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton) {
            m_clickTarget = nullptr;
            release();
        }
        return true;
    }
    case QEvent::Hide:
        m_clickTarget = nullptr;
        release();
        return false;
    default:
        return false;
    }
}

// A button held when the shake starts (the press that gave the wrong
// answer) keeps its release where it began; the grab waits for it.
void ShakeClickGuard::follow() {
    if (!m_grabbing && QGuiApplication::mouseButtons() == Qt::NoButton && m_window.isVisible())
        grab();
}

void ShakeClickGuard::grab() {
    m_watch.stop();
    m_window.grabMouse();
    m_grabbing = true;
}

void ShakeClickGuard::release() {
    if (!m_grabbing)
        return;
    m_grabbing = false;
    m_window.releaseMouse();
}

// The window goes back first, so the widget under the pointer is the one
// the user aimed at.
void ShakeClickGuard::pressDuringShake(const QMouseEvent& press) {
    const QPoint global = press.globalPosition().toPoint();
    m_clickTarget = &m_window;
    m_shaker.stop();
    if (QWidget* child = m_window.childAt(m_window.mapFromGlobal(global)))
        m_clickTarget = child;
    forward(press);
}

// Sent as the window system would: a press the target ignores goes on to
// its parents.
void ShakeClickGuard::forward(const QMouseEvent& event) {
    QWidget* target = m_clickTarget;
    if (!target)
        return;
    const QPointF global = event.globalPosition();
    QMouseEvent copy(event.type(), target->mapFromGlobal(global), m_window.mapFromGlobal(global),
                     global, event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
    m_forwarding = true;
    QCoreApplication::sendEvent(target, &copy);
    m_forwarding = false;
}

} // namespace kelvaro
