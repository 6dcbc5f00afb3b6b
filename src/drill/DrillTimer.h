#pragma once

namespace kelvaro {

// A timer as the drill engine drives it. The program wraps a precise
// QTimer; tests use a fake on simulated time. start() (re)starts it for the
// given period; a single-shot timer falls due once, a repeating one every
// period until stopped.
class DrillTimer {
public:
    virtual ~DrillTimer() = default;
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The timers of a drill: when the next question is due (single shot), the
// end of a timed drill (single shot) and the one-second clock (repeating).
struct DrillTimers {
    DrillTimer& question;
    DrillTimer& length;
    DrillTimer& clock;
};

} // namespace kelvaro
