#include "settings/LatencyCheckRun.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

LatencyCheckRun::LatencyCheckRun(QObject* parent) : QObject(parent), m_timer(this) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LatencyCheckRun::next);
}

void LatencyCheckRun::start() {
    m_trips.clear();
    m_asked = 0;
    askClick();
}

void LatencyCheckRun::cancel() {
    m_timer.stop();
    m_step = Step::Idle;
}

void LatencyCheckRun::askClick() {
    ++m_asked;
    m_step = Step::Sending;
    m_timer.start(HearWithinMs);
    Q_EMIT progressed(m_asked);
    Q_EMIT clickWanted();
}

void LatencyCheckRun::clickSent(std::int64_t sentMs) {
    if (m_step != Step::Sending)
        return;
    m_sentMs = sentMs;
    m_step = Step::Listening;
    if (m_finder)
        m_finder->expect(static_cast<double>(sentMs));
}

// The finder hears all the sound, between clicks too: what comes before
// a click is its background.
void LatencyCheckRun::feed(const std::vector<float>& samples, int sampleRate, std::int64_t timeMs) {
    if (m_step == Step::Idle || samples.empty())
        return;
    if (!m_finder || m_finder->sampleRate() != sampleRate) {
        m_finder.emplace(sampleRate);
        if (m_step == Step::Listening)
            m_finder->expect(static_cast<double>(m_sentMs));
    }
    m_finder->feed(samples.data(), static_cast<int>(samples.size()), static_cast<double>(timeMs));
    if (m_step != Step::Listening || !m_finder->foundMs())
        return;
    m_trips.push_back(*m_finder->foundMs() - static_cast<double>(m_sentMs));
    m_step = Step::Pausing;
    m_timer.start(ClickApartMs);
}

// A click missed has had HearWithinMs for its echo to die away already.
void LatencyCheckRun::next() {
    if (m_step == Step::Idle)
        return;
    if (m_asked < Clicks) {
        askClick();
        return;
    }
    m_step = Step::Idle;
    // Most clicks must be heard: one stray knock is no measurement.
    if (2 * static_cast<int>(m_trips.size()) <= Clicks) {
        Q_EMIT finished(std::nullopt);
        return;
    }
    const auto middle = m_trips.begin() + static_cast<std::ptrdiff_t>(m_trips.size() / 2);
    std::nth_element(m_trips.begin(), middle, m_trips.end());
    Q_EMIT finished(static_cast<int>(std::lround(*middle)));
}

} // namespace kelvaro
