#pragma once

#include "history/AnswerRecord.h"
#include "model/Instrument.h"
#include "model/Position.h"
#include "model/PositionGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// What the history says about each position of an instrument for one
// skill, and what follows from it: how strongly the weak-spot draw should
// favour the position, and when it is due for review. A position is its
// string, that string's open pitch and the fret: answers played on another
// instrument count where its string of that number was tuned the same.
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

    // Nothing known, of the standard guitar.
    PracticeStats() : PracticeStats(Instrument::standardGuitar()) {}
    // answers: one skill's answers, oldest first, on any instrument.
    PracticeStats(const Instrument& instrument, const std::vector<AnswerRecord>& answers);
    // Only skill's answers among answers of every skill, oldest first.
    PracticeStats(const Instrument& instrument, const std::vector<AnswerRecord>& answers,
                  Skill skill);
    // tallies: the instrument's positions, as the store keeps them.
    static PracticeStats fromTallies(const Instrument& instrument,
                                     const std::vector<PositionTally>& tallies);

    const Instrument& instrument() const { return m_instrument; }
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
    // weight() of every position of the instrument, for the weak-spot draw.
    PositionGrid<double> weights(std::int64_t nowUtcMs) const;
    // 1 on the positions due for review, 0 on the others.
    PositionGrid<double> dueWeights(std::int64_t nowUtcMs) const;

    static std::int64_t reviewIntervalMs(int box);
    // Whether a right answer moves its position up a box.
    static bool quick(int responseMs) { return responseMs <= SlowMs; }

private:
    explicit PracticeStats(const Instrument& instrument);
    void take(const std::vector<AnswerRecord>& answers, std::optional<Skill> skill);
    void take(const PositionTally& tally);

    Instrument m_instrument;
    PositionGrid<std::optional<PositionRecord>> m_records;
    int m_seen = 0;
};

} // namespace kelvaro
