#pragma once

#include "pitch/ClickFinder.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// Times the way from the speakers to the microphone: Clicks clicks, one at
// a time, each looked for in the captured sound from the moment it left
// for the output; the round trip is the median of those heard. A click
// not heard within HearWithinMs is missed, and when most are missed the
// check hears none. One timer paces it; nothing waits.
class LatencyCheckRun : public QObject {
    Q_OBJECT
public:
    static constexpr int Clicks = 5;
    static constexpr int HearWithinMs = 1000;
    // Between a click heard and the next: its echo dies away.
    static constexpr int ClickApartMs = 300;

    explicit LatencyCheckRun(QObject* parent = nullptr);

    void start();
    void cancel();
    bool running() const { return m_step != Step::Idle; }
    // The clicks asked for so far, the one under way counted.
    int clicksAsked() const { return m_asked; }

    // The output's word that the click asked for left, on the capture's clock.
    void clickSent(std::int64_t sentMs);
    void feed(const std::vector<float>& samples, int sampleRate, std::int64_t timeMs);

Q_SIGNALS:
    // Play a click now; clickSent() is to follow.
    void clickWanted();
    void progressed(int clicksAsked);
    // The median round trip in milliseconds; none when no click was heard.
    void finished(std::optional<int> roundTripMs);

private:
    enum class Step { Idle, Sending, Listening, Pausing };
    void askClick();
    void next();

    Step m_step = Step::Idle;
    int m_asked = 0;
    std::optional<ClickFinder> m_finder;
    std::int64_t m_sentMs = 0;
    std::vector<double> m_trips;
    QTimer m_timer;
};

} // namespace kelvaro
