#pragma once

#include "history/AnswerRecord.h"
#include "model/Position.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// What the history says about each position for one skill, and what follows
// from it: how strongly the weak-spot draw should favour the position, and
// when it is due for review.
//
// The review schedule is five Leitner boxes, which users can follow: a
// position starts in box 1; a right answer within SlowMs moves it up a box,
// a slow right answer keeps it where it is, a wrong one sends it back to
// box 1. A position is due when the days of its box have passed since it
// was last asked (box 1: at once; then 1, 3, 7 and 21 days).
class PracticeStats {
public:
    static constexpr int SlowMs = 3000;
    static constexpr int Boxes = 5;
    static constexpr int RecentAnswers = 5;

    struct PositionRecord {
        int attempts = 0;
        int correct = 0;
        int box = 1;
        int medianMs = 0;        // of the recent answers
        int recentMisses = 0;    // among the recent answers
        double missWeight = 0;   // recent misses, the latest counting most
        bool recentSlow = false; // the recent right answers took long
        std::int64_t lastSeenMs = 0;
    };

    // What the history keeps of one position, enough for its record: its
    // counts, the quick right answers since its last miss (which give its
    // box) and its latest answers. The store keeps these as answers
    // arrive, so a long history is read in the time of a short one.
    struct PositionTally {
        Position position;
        int attempts = 0;
        int correct = 0;
        std::int64_t quickSinceMiss = 0;
        std::int64_t lastSeenMs = 0;
        struct Answer {
            bool correct = false;
            int responseMs = 0;
        };
        std::vector<Answer> recent; // newest first, at most RecentAnswers
    };

    // answers: one skill's answers, oldest first.
    explicit PracticeStats(const std::vector<AnswerRecord>& answers);
    // Only skill's answers among answers of every skill, oldest first.
    PracticeStats(const std::vector<AnswerRecord>& answers, Skill skill);
    static PracticeStats fromTallies(const std::vector<PositionTally>& tallies);

    bool empty() const { return m_seen == 0; }
    const PositionRecord* at(Position position) const; // null when never asked
    bool due(Position position, std::int64_t nowUtcMs) const;
    int dueCount(std::int64_t nowUtcMs) const;
    // Recent misses, slow right answers, a long time unseen, never seen and
    // due all weigh more; a mastered position weighs least but still > 0.
    double weight(Position position, std::int64_t nowUtcMs) const;
    // The positions seen, weakest first (by accuracy, then by speed), at
    // most count of them.
    std::vector<Position> weakest(int count) const;

    static std::int64_t reviewIntervalMs(int box);
    // Whether a right answer moves its position up a box.
    static bool quick(int responseMs) { return responseMs <= SlowMs; }

private:
    void take(const std::vector<AnswerRecord>& answers, std::optional<Skill> skill);
    void take(const PositionTally& tally);

    using Table =
        std::array<std::array<std::optional<PositionRecord>, Position::Frets>, Position::Strings>;
    Table m_records;
    int m_seen = 0;
};

} // namespace kelvaro
