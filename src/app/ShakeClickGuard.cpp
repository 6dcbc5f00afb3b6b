#include "ShakeClickGuard.h"

#include "WindowShaker.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace kelvaro {

ShakeClickGuard::ShakeClickGuard(QWidget& window, WindowShaker& shaker, QWidget& closeButton)
    : QObject(&window), m_window(window), m_shaker(shaker), m_closeButton(closeButton) {
    m_watch.setInterval(WindowShaker::JumpInterval);
    connect(&m_watch, &QTimer::timeout, this, &ShakeClickGuard::follow);
    connect(&shaker, &WindowShaker::started, this, [this] {
        m_watch.start();
        follow();
    });
    connect(&shaker, &WindowShaker::stopped, this, [this] {
        m_watch.stop();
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
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!m_grabbing)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        return pressDuringShake(mouse->globalPosition().toPoint(), mouse->button());
    }
    case QEvent::Hide:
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

bool ShakeClickGuard::pressDuringShake(QPoint globalPos, Qt::MouseButton button) {
    m_shaker.stop(); // the window is back at its place, the grab released
    const QPoint local = globalPos - m_window.geometry().topLeft();
    const QRect close(m_closeButton.mapTo(&m_window, QPoint(0, 0)), m_closeButton.size());
    if (button == Qt::LeftButton && close.contains(local))
        m_window.close();
    return true;
}

} // namespace kelvaro
