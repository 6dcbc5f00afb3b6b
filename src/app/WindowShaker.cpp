/*
 * Moves the window by random offsets from a remembered home place, one jump per timer tick, until
 * stop() puts it back. The active timer is what marks a shake as running.
 */
#include "app/WindowShaker.h"

#include "model/RandomSource.h"

#include <QWidget>

#include <algorithm>

namespace kelvaro {

WindowShaker::WindowShaker(QWidget& window, RandomSource& random, QObject* parent)
    : QObject(parent), m_window(&window), m_random(random) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(JumpInterval);
    connect(&m_timer, &QTimer::timeout, this, &WindowShaker::jump);
}

void WindowShaker::start(int milliseconds) {
    if (!m_window)
        return;
    const bool starting = !isShaking();
    // A restart during a shake keeps the old home, since the current position is a displaced one.
    if (starting)
        m_home = m_window->pos();
    m_jumpsLeft = std::max(1, milliseconds / JumpInterval);
    m_timer.start();
    if (starting)
        Q_EMIT started();
    jump();
}

void WindowShaker::stop() {
    if (!isShaking())
        return;
    m_timer.stop();
    if (m_window)
        m_window->move(m_home);
    Q_EMIT stopped();
}

// start(100) gives five jumps, the first at once; the tick after the fifth finds none left and
// stops.
void WindowShaker::jump() {
    if (!m_window || m_jumpsLeft-- <= 0) {
        stop();
        return;
    }
    const int direction = m_random.uniform(0, 19);
    const QPoint offset(m_random.uniform(0, 19), m_random.uniform(0, 19));
    m_window->move(direction % 2 ? m_home + offset : m_home - offset);
}

} // namespace kelvaro
