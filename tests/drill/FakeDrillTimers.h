#pragma once

#include "DrillTimer.h"

#include <functional>
#include <vector>

namespace kelvaro::testing {

class FakeTimer;

// Simulated milliseconds. advance() fires every timer that falls due, in the
// order of their due times (ties in the order the timers were made), and
// lets the handlers start and stop timers as they go.
class FakeClock {
public:
    long long now() const { return m_now; }
    void advance(long long milliseconds);
    void add(FakeTimer* timer) { m_timers.push_back(timer); }

private:
    long long m_now = 0;
    std::vector<FakeTimer*> m_timers;
};

// A periodic timer on the fake clock, like a QTimer: setInterval on a
// running timer restarts its period, start on a running one does not.
class FakeTimer : public DrillTimer {
public:
    FakeTimer(FakeClock& clock, int interval) : m_clock(clock), m_interval(interval) {
        clock.add(this);
    }
    std::function<void()> onTimeout;

    void start() override {
        if (m_active)
            return;
        m_active = true;
        m_due = m_clock.now() + m_interval;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setInterval(int milliseconds) override {
        m_interval = milliseconds;
        if (m_active)
            m_due = m_clock.now() + m_interval;
    }
    int interval() const override { return m_interval; }

    long long due() const { return m_due; }
    void fire() {
        m_due += m_interval > 0 ? m_interval : 1;
        if (onTimeout)
            onTimeout();
    }

private:
    FakeClock& m_clock;
    int m_interval;
    bool m_active = false;
    long long m_due = 0;
};

inline void FakeClock::advance(long long milliseconds) {
    const long long target = m_now + milliseconds;
    for (;;) {
        FakeTimer* next = nullptr;
        for (FakeTimer* timer : m_timers) {
            if (timer->isActive() && timer->due() <= target &&
                (!next || timer->due() < next->due()))
                next = timer;
        }
        if (!next)
            break;
        m_now = next->due();
        next->fire();
    }
    m_now = target;
}

} // namespace kelvaro::testing
