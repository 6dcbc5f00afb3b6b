// In a weak-spot drill a position missed in the drill or in the last one
// comes back within ComeBackQueue::Window questions, whatever the weights
// say about it and however the user answers.
#include "DrillHarness.h"
#include "drill/ComeBackQueue.h"

#include <map>
#include <random>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

constexpr int Window = ComeBackQueue::Window;

class ComeBack : public DrillHarness {
protected:
    ComeBack() {
        change([](Settings& s) {
            s.practice.focusOnWeakSpots = true;
            s.practice.showAnswer = false;
            s.lowFret = 0;
            s.highFret = 12;
        });
        choose(FiftyQuestions, DrillType::ShowNote);
    }
    // Weights that never draw the given positions: only the come-back can
    // bring them.
    static QuestionMaker::Weights weightsAvoiding(const std::vector<Position>& avoided) {
        QuestionMaker::Weights weights(6, 24, 1.0);
        for (const Position p : avoided)
            weights.set(p, 0);
        return weights;
    }
    // Runs a whole drill; the user misses about one answer in missOneIn.
    // Returns the position of each question, from question 1.
    std::vector<std::pair<Position, bool>> runDrill(std::mt19937& user, int missOneIn) {
        std::vector<std::pair<Position, bool>> asked;
        startDrill();
        while (engine.phase() == DrillEngine::Phase::Asking) {
            const bool right = std::uniform_int_distribution<int>(1, missOneIn)(user) != 1;
            asked.push_back({engine.question().position, right});
            answer(right);
            nextQuestion();
        }
        return asked;
    }
};

// Positions within the limits that the seeded draw picks for the last drill.
std::vector<Position> someMisses(std::mt19937& pick, int count) {
    std::vector<Position> misses;
    while (static_cast<int>(misses.size()) < count) {
        const Position p{std::uniform_int_distribution<int>(1, 6)(pick),
                         std::uniform_int_distribution<int>(0, 12)(pick)};
        if (std::find(misses.begin(), misses.end(), p) == misses.end())
            misses.push_back(p);
    }
    return misses;
}

int countIn(const std::vector<std::pair<Position, bool>>& asked, Position p, int from, int to) {
    int n = 0;
    for (int q = from; q <= to && q <= static_cast<int>(asked.size()); ++q)
        n += asked[static_cast<std::size_t>(q - 1)].first == p;
    return n;
}

TEST_F(ComeBack, EveryMissComesBackWithinTheWindowOverManySeeds) {
    int lastDrillChecks = 0;
    int inDrillChecks = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 user(seed);
        const std::vector<Position> last = someMisses(user, static_cast<int>(seed % (Window + 1)));
        // Each seed a drill of another type than the one before, so that
        // only the source names the last drill's misses.
        const DrillType type = seed % 2 ? DrillType::ShowNote : DrillType::Flash;
        choose(FiftyQuestions, type);
        engine.setWeights(weightsAvoiding(last));
        int sourceCalls = 0;
        engine.setLastMissesSource([&](DrillType asked) {
            EXPECT_EQ(asked, type);
            ++sourceCalls;
            return last;
        });
        random = MtRandom(seed);
        const auto asked = runDrill(user, seed % 3 == 0 ? 3 : 5);
        ASSERT_EQ(asked.size(), 50u);
        EXPECT_EQ(sourceCalls, 1);
        for (const Position p : last) {
            EXPECT_GE(countIn(asked, p, 1, Window), 1)
                << "last drill's miss s" << p.string << "f" << p.fret;
            ++lastDrillChecks;
        }
        // Each miss comes back within the window; asked again at once and
        // answered right, it comes back once more.
        for (int m = 1; m + Window <= 50; ++m) {
            const auto& [p, right] = asked[static_cast<std::size_t>(m - 1)];
            if (right)
                continue;
            const auto& [then, rightThen] = asked[static_cast<std::size_t>(m)];
            EXPECT_GE(countIn(asked, p, m + 1, m + Window), then == p && rightThen ? 2 : 1)
                << "missed at question " << m << ": s" << p.string << "f" << p.fret;
            ++inDrillChecks;
        }
        ASSERT_EQ(engine.phase(), DrillEngine::Phase::Over);
        engine.summaryClosed();
    }
    EXPECT_GT(lastDrillChecks, 800);
    EXPECT_GT(inDrillChecks, 2000);
}

// The draw by weak spots is what decides without anything owed: no drill
// that draws uniformly asks for the last drill's misses, and a position the
// limits no longer ask is not owed.
TEST_F(ComeBack, OnlyAWeakSpotDrillOwesAndOnlyWhatTheLimitsAsk) {
    int calls = 0;
    engine.setLastMissesSource([&](DrillType) {
        ++calls;
        return std::vector<Position>{{6, 20}, {1, 3}};
    });
    change([](Settings& s) { s.practice.focusOnWeakSpots = false; });
    startDrill();
    EXPECT_EQ(calls, 0);
    engine.toggleStartStop();

    change([](Settings& s) { s.practice.focusOnWeakSpots = true; });
    engine.setWeights(weightsAvoiding({{1, 3}}));
    std::mt19937 user(7);
    const auto asked = runDrill(user, 1000000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countIn(asked, {6, 20}, 1, 50), 0) << "fret 20 lies outside the range";
    EXPECT_GE(countIn(asked, {1, 3}, 1, Window), 1);
}

// Without a history the drill's own misses are the last drill's.
TEST_F(ComeBack, WithoutAHistoryTheEnginesOwnLastDrillCounts) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        random = MtRandom(seed);
        std::mt19937 user(seed);
        choose(TwentyQuestions, DrillType::ShowNote);
        const auto first = runDrill(user, 4);
        engine.summaryClosed();
        std::vector<Position> missed;
        for (const auto& [p, right] : first)
            if (!right && std::find(missed.begin(), missed.end(), p) == missed.end())
                missed.push_back(p);
        engine.setWeights(weightsAvoiding(missed));
        std::mt19937 perfect(seed);
        const auto second = runDrill(perfect, 1000000);
        engine.summaryClosed();
        for (std::size_t i = 0; i < missed.size(); ++i)
            EXPECT_GE(countIn(second, missed[i], 1, std::max(Window, int(i) + 1)), 1);
    }
}

} // namespace
