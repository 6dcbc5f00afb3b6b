/*
 * Sits as an event filter on the window, notes the time of the first paint event, and lets a zero
 * timer call report, which prints the figures and quits the event loop.
 */
#include "FirstPaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

FirstPaintWatch::FirstPaintWatch(QObject* window, const StartClock& start)
    : QObject(window), m_start(start) {
    window->installEventFilter(this);
}

// The zero timer fires once the event loop is back, i.e. after the whole
// frame has been painted.
bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Paint && !m_seen) {
        // Set before the timer starts, so later paint events cannot trigger a second report.
        m_seen = true;
        const double paintMs = m_start.elapsedMs();
        QTimer::singleShot(0, this, [this, paintMs] { report(paintMs); });
    }
    // The event is passed on, so the window still paints.
    return QObject::eventFilter(watched, event);
}

void FirstPaintWatch::report(double paintMs) {
    std::printf("first-paint-ms %.1f\nframe-done-ms %.1f\nframe-cpu-ms %.1f\nclock %s\n", paintMs,
                m_start.elapsedMs(), processCpuMs(),
                m_start.fromLauncher ? "launcher" : "proc-starttime");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
