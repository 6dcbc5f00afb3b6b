#pragma once

#include "model/Position.h"
#include "model/RandomSource.h"

#include <functional>
#include <optional>
#include <vector>

namespace kelvaro {

// The positions a weak-spot drill owes the user: each one missed comes back
// within a window of questions. Every position owed has the number of the
// question it must be asked by; the queue hands one out at a random question
// of its window, and at the latest when the positions owed would otherwise
// not all fit before their deadlines (earliest deadline first).
class ComeBackQueue {
public:
    static constexpr int Window = 10; // questions

    void clear() { m_owed.clear(); }
    bool empty() const { return m_owed.empty(); }
    // Owed by question dueBy (questions count from 1, repeats included); a
    // position owed already keeps the earlier deadline.
    void owe(Position position, int dueBy);
    // The position was asked: it is owed no more.
    void asked(Position position);
    // The position to ask as question next, if one has to come now or its
    // turn is drawn; positions that cannot be asked any more (askable says
    // no) are dropped. A random draw is made only while something is owed.
    std::optional<Position> next(int next, RandomSource& random,
                                 const std::function<bool(Position)>& askable);
    // Whether the first position owed has to be asked as question next, so
    // that every deadline holds: before anything else, a repeat included.
    bool mustAskAt(int next) const;

private:
    struct Owed {
        Position position;
        int dueBy = 0;
    };
    int slackAt(int next) const;

    std::vector<Owed> m_owed; // earliest deadline first
};

} // namespace kelvaro
