#pragma once

namespace kelvaro {

// One timer as the drill engine drives it. The program wraps a QTimer;
// tests use a fake on simulated time. Switching on a timer that is already
// on keeps its running period; to restart one, stop it first.
class DrillTimer {
public:
    virtual ~DrillTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
};

// The three timers of a drill: Timer1 asks the next question, Timer2 marks
// the end of a time-mode drill and Timer3 is the clock.
struct DrillTimers {
    DrillTimer& question;
    DrillTimer& length;
    DrillTimer& clock;
};

} // namespace kelvaro
