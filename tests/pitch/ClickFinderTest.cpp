// The click finder over captured takes: a click of known arrival in a
// background of silence, noise, hum, or an earlier edge.
#include "pitch/ClickFinder.h"
#include "pitch/ClickSound.h"

#include "InputTakes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

constexpr int Rate = 48000;
constexpr double StartMs = 10000.0; // the capture clock of the take's first sample
constexpr double SentMs = StartMs + 300.0;

// The click the program plays, as a microphone hears it.
void addClick(std::vector<float>& take, double atMs, double peak) {
    const auto first = static_cast<std::size_t>((atMs - StartMs) * Rate / 1000.0);
    const std::vector<float> click = clickSound(Rate, peak);
    for (std::size_t i = 0; i < click.size() && first + i < take.size(); ++i)
        take[first + i] += click[i];
}

std::optional<double> find(const std::vector<float>& take, int block = 960) {
    ClickFinder finder(Rate);
    bool expected = false;
    for (std::size_t at = 0; at < take.size(); at += block) {
        const double timeMs = StartMs + double(at) * 1000.0 / Rate;
        // The capture lags the output: the click is expected once the
        // sound up to 20 ms before its sending has come in.
        if (!expected && timeMs >= SentMs - 20.0) {
            finder.expect(SentMs);
            expected = true;
        }
        const int n = static_cast<int>(std::min<std::size_t>(block, take.size() - at));
        finder.feed(take.data() + at, n, timeMs);
    }
    return finder.foundMs();
}

} // namespace

TEST(ClickFinder, FindsTheClickWhereItArrives) {
    struct Case {
        const char* name;
        Room room;
        double clickPeak;
        double arrivesAfterMs; // of the sending; negative: no click
        double earlierEdgeMs;  // an edge before the sending, 0 for none
    };
    const Case cases[] = {
        {"silence", {-200.0}, 0.3, 37.5, 0.0},
        {"a noisy room", {-50.0}, 0.3, 61.0, 0.0},
        {"a quiet click in a quiet room", {-75.0}, 0.04, 12.0, 0.0},
        {"strong hum", {-80.0, 50, -20.0}, 0.2, 25.0, 0.0},
        {"a knock just before the sending is not the click", {-70.0}, 0.3, 40.0, -60.0},
        {"no click: the speakers are off", {-60.0}, 0.0, -1.0, 0.0},
        {"a click lost under the room", {-30.0}, 0.02, -1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> take = roomTake(c.room, Rate, 1.0, 0, 7);
        if (c.earlierEdgeMs != 0.0)
            addClick(take, SentMs + c.earlierEdgeMs, 0.5);
        if (c.arrivesAfterMs >= 0.0)
            addClick(take, SentMs + c.arrivesAfterMs, c.clickPeak);
        const std::optional<double> found = find(take);
        if (c.arrivesAfterMs < 0.0) {
            EXPECT_FALSE(found) << *found - SentMs;
            continue;
        }
        ASSERT_TRUE(found);
        // The window's first cycles are faint: the edge stands out within
        // a millisecond.
        EXPECT_GE(*found - SentMs, c.arrivesAfterMs);
        EXPECT_LT(*found - SentMs, c.arrivesAfterMs + 1.0);
    }
}

// One finder measures click after click, each against the background
// just before it.
TEST(ClickFinder, MeasuresEachClickOfASeries) {
    ClickFinder finder(Rate);
    std::vector<float> take = roomTake({-60.0}, Rate, 2.0, 0, 9);
    const double sent[] = {StartMs + 200.0, StartMs + 800.0, StartMs + 1400.0};
    const double trip[] = {30.0, 45.0, 35.0};
    for (int k = 0; k < 3; ++k)
        addClick(take, sent[k] + trip[k], 0.2);
    const int block = 480;
    int next = 0;
    for (std::size_t at = 0; at < take.size(); at += block) {
        const double timeMs = StartMs + double(at) * 1000.0 / Rate;
        if (next < 3 && timeMs >= sent[next]) {
            if (next > 0) {
                ASSERT_TRUE(finder.foundMs());
                EXPECT_NEAR(*finder.foundMs() - sent[next - 1], trip[next - 1] + 0.5, 0.5);
            }
            finder.expect(sent[next++]);
        }
        finder.feed(take.data() + at, block, timeMs);
    }
    ASSERT_TRUE(finder.foundMs());
    EXPECT_NEAR(*finder.foundMs() - sent[2], trip[2] + 0.5, 0.5);
}
