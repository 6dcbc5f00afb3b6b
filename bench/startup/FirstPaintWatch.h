#pragma once

#include "StartClock.h"

#include <QObject>

// Watches a window for its first paint event and then prints, in
// milliseconds, and ends the application once that frame is done:
//   first-paint-ms  the first paint event reaches the window
//   frame-done-ms   that frame has been painted and handed to the platform
//   frame-cpu-ms    CPU time (user + system) the process had used by then:
//                   on a busy machine the wall-clock figures include waiting
//                   for a core, this one does not
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* window, const StartClock& start);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(double paintMs);

    StartClock m_start;
    bool m_seen = false;
};
