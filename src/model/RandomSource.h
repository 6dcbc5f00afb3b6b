#pragma once

#include <chrono>
#include <random>

namespace kelvaro {

// The seam through which every random draw passes, so a test can fix the
// sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [low, high]; low when high < low.
    virtual int uniform(int low, int high) = 0;
};

// The program's generator, seeded from the clock at start-up.
class MtRandom : public RandomSource {
public:
    MtRandom()
        : m_engine(
              static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    explicit MtRandom(unsigned seed) : m_engine(seed) {}

    int uniform(int low, int high) override {
        if (high <= low)
            return low;
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

} // namespace kelvaro
