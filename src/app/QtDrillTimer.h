#pragma once

#include "drill/DrillTimer.h"

#include <QTimer>

namespace kelvaro {

// A QTimer as the drill engine drives it. Precise: a coarse timer may fall
// due up to 5 % of its period early or late, which is seconds on a drill's
// length.
class QtDrillTimer : public DrillTimer {
public:
    explicit QtDrillTimer(bool singleShot) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(singleShot);
    }

    void start(int milliseconds) override { m_timer.start(milliseconds); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

    QTimer& timer() { return m_timer; }
    const QTimer& timer() const { return m_timer; }

private:
    QTimer m_timer;
};

} // namespace kelvaro
