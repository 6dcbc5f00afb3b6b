#pragma once

#include "drill/DrillTimer.h"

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

// A timer on the fake clock, single-shot or repeating, like the program's.
class FakeTimer : public DrillTimer {
public:
    FakeTimer(FakeClock& clock, bool repeating) : m_clock(clock), m_repeating(repeating) {
        clock.add(this);
    }
    std::function<void()> onTimeout;

    void start(int milliseconds) override {
        m_active = true;
        m_period = milliseconds;
        m_due = m_clock.now() + milliseconds;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    int period() const { return m_period; }
    long long due() const { return m_due; }
    void fire() {
        if (m_repeating)
            m_due += m_period > 0 ? m_period : 1;
        else
            m_active = false;
        if (onTimeout)
            onTimeout();
    }

private:
    FakeClock& m_clock;
    bool m_repeating;
    bool m_active = false;
    int m_period = 0;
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
