#pragma once

#include "DrillTimer.h"

#include <QTimer>

namespace kelvaro {

// A main-window QTimer as the drill engine drives it.
class QtDrillTimer : public DrillTimer {
public:
    explicit QtDrillTimer(QTimer& timer) : m_timer(timer) {}

    // QTimer::start restarts a running timer; switching on one that is
    // already on must keep its period.
    void start() override {
        if (!m_timer.isActive())
            m_timer.start();
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setInterval(int milliseconds) override { m_timer.setInterval(milliseconds); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer& m_timer;
};

} // namespace kelvaro
