// The input check over synthetic takes: a room of known noise and hum,
// then notes of known level, and what it makes of them.
#include "pitch/InputCheck.h"

#include "InputTakes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

constexpr int Rate = 48000;
constexpr double RoomSeconds = 2.5;

// Fed as a capture stream would deliver it, in blocks of 10 ms.
void feedInBlocks(InputCheck& check, InputCheck::Stretch stretch, const std::vector<float>& take) {
    const int block = Rate / 100;
    for (std::size_t at = 0; at < take.size(); at += block) {
        const int n = static_cast<int>(std::min<std::size_t>(block, take.size() - at));
        check.feed(stretch, take.data() + at, n);
    }
}

InputFindings check(const Room& room, const std::vector<double>& peaks) {
    InputCheck check(Rate);
    const std::vector<float> quiet = roomTake(room, Rate, RoomSeconds, 0, 1);
    feedInBlocks(check, InputCheck::Stretch::Room, quiet);
    feedInBlocks(check, InputCheck::Stretch::Notes,
                 notesTake(room, peaks, 1.2, Rate, quiet.size(), 2));
    return check.findings();
}

} // namespace

TEST(InputCheck, FindsWhatTheTakeHolds) {
    struct Case {
        const char* name;
        Room room;
        std::vector<double> peaks;
        int humHz;
        bool clipping;
        bool tooQuiet;
        bool threshold;
    };
    const std::vector<double> played = {0.3, 0.5, 0.2, 0.4};
    const Case cases[] = {
        {"quiet room, notes well above it", {-70.0}, played, 0, false, false, true},
        {"hum at 50 Hz over a quiet room", {-75.0, 50, -50.0}, played, 50, false, false, true},
        {"hum at 60 Hz over a quiet room", {-75.0, 60, -50.0}, played, 60, false, false, true},
        {"hum under the noise is no finding", {-55.0, 50, -70.0}, played, 0, false, false, true},
        {"notes past full scale", {-70.0}, {3.0, 2.5, 4.0}, 0, true, false, true},
        {"notes that barely reach the input", {-95.0}, {0.004, 0.005, 0.004}, 0, false, true, true},
        {"nothing played", {-70.0}, {}, 0, false, true, false},
        {"a room as loud as the notes", {-30.0}, {0.05, 0.06}, 0, false, true, false},
        {"digital silence", {-200.0}, {}, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InputFindings found = check(c.room, c.peaks);
        EXPECT_EQ(found.humHz, c.humHz);
        EXPECT_EQ(found.clipping(), c.clipping) << found.clippedSamples << " clipped";
        EXPECT_EQ(found.tooQuiet(), c.tooQuiet);
        ASSERT_EQ(found.thresholdDb.has_value(), c.threshold);
        if (c.threshold) {
            // Every note heard, each opening a gate that the room, 6 dB
            // under the threshold where the gate closes, cannot hold open.
            EXPECT_EQ(found.noteLevelsDb.size(), c.peaks.size());
            const double quietest =
                *std::min_element(found.noteLevelsDb.begin(), found.noteLevelsDb.end());
            EXPECT_GT(*found.thresholdDb - 6.0, found.noiseTopDb);
            EXPECT_LT(*found.thresholdDb, quietest);
        }
    }
}

TEST(InputCheck, MeasuresTheRoomAndTheHum) {
    InputCheck check(Rate);
    feedInBlocks(check, InputCheck::Stretch::Room,
                 roomTake({-60.0, 50, -48.0}, Rate, RoomSeconds, 0, 3));
    const InputFindings found = check.findings();
    // White noise at -60 dBFS and hum at -48 dBFS: the room's power is
    // their sum, about -47.7 dBFS in every window.
    EXPECT_NEAR(found.noiseFloorDb, -47.7, 1.0);
    EXPECT_EQ(found.humHz, 50);
    EXPECT_NEAR(found.humDb, -48.0, 1.0);
    EXPECT_NEAR(check.heardMs(InputCheck::Stretch::Room), RoomSeconds * 1000.0, 1.0);
    EXPECT_EQ(check.heardMs(InputCheck::Stretch::Notes), 0.0);
}

// The grid's frequency drifts by a tenth or two of a hertz; hum is still
// told by the mains frequency it is near.
TEST(InputCheck, HumOffTheMainsFrequencyByWhatAGridDriftsIsStillFound) {
    const std::pair<double, int> hums[] = {{49.8, 50}, {50.2, 50}, {59.8, 60}, {60.2, 60}};
    for (const auto& [hz, mains] : hums) {
        SCOPED_TRACE(hz);
        InputCheck check(Rate);
        feedInBlocks(check, InputCheck::Stretch::Room,
                     roomTake({-80.0, hz, -50.0}, Rate, RoomSeconds, 0, 4));
        EXPECT_EQ(check.findings().humHz, mains);
    }
}
