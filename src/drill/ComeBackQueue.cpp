#include "drill/ComeBackQueue.h"

#include <algorithm>

namespace kelvaro {

void ComeBackQueue::owe(Position position, int dueBy) {
    const auto same = std::find_if(m_owed.begin(), m_owed.end(),
                                   [&](const Owed& o) { return o.position == position; });
    if (same != m_owed.end()) {
        if (same->dueBy <= dueBy)
            return;
        m_owed.erase(same);
    }
    const auto at = std::upper_bound(m_owed.begin(), m_owed.end(), dueBy,
                                     [](int due, const Owed& o) { return due < o.dueBy; });
    m_owed.insert(at, {position, dueBy});
}

void ComeBackQueue::asked(Position position) {
    std::erase_if(m_owed, [&](const Owed& o) { return o.position == position; });
}

// Asked one after another from question next on, the i-th position owed
// (from 0) comes as question next + i; the slack is how many questions the
// tightest of them can still wait.
int ComeBackQueue::slackAt(int next) const {
    int slack = Window;
    for (std::size_t i = 0; i < m_owed.size(); ++i)
        slack = std::min(slack, m_owed[i].dueBy - (next + static_cast<int>(i)));
    return slack;
}

bool ComeBackQueue::mustAskAt(int next) const {
    return !m_owed.empty() && slackAt(next) <= 0;
}

std::optional<Position> ComeBackQueue::next(int next, RandomSource& random,
                                            const std::function<bool(Position)>& askable) {
    std::erase_if(m_owed, [&](const Owed& o) { return !askable(o.position); });
    if (m_owed.empty())
        return std::nullopt;
    // Spread over the window: with s questions to spare, one chance in s + 1.
    const int slack = slackAt(next);
    if (slack > 0 && random.uniform(0, slack) != 0)
        return std::nullopt;
    const Position first = m_owed.front().position;
    m_owed.erase(m_owed.begin());
    return first;
}

} // namespace kelvaro
