// A voice is tuned by what this meter hears, so it must be far finer than
// the 5 cents a note may be off, on the tones that fool period finders: a
// low string whose fundamental has all but gone, one whose octave is the
// strongest partial, a high note of few samples per period.
#include "pitch/ToneFrequency.h"
#include "SyntheticGuitar.h"
#include "pitch/PitchMath.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using testing::Pluck;

constexpr int Rate = 48000;

TEST(ToneFrequency, MeasuresTonesToATenthOfACent) {
    const struct {
        const char* name;
        double midi; // between keys, so that no period is a whole number of samples
        double fundamentalGain;
        double evenGain;
    } cases[] = {
        {"B0 with a faint fundamental", 23.07, 0.1, 1.0},
        {"E1", 27.96, 1.0, 1.0},
        {"E2 under a strong octave", 40.05, 0.5, 3.0},
        {"A3", 57.03, 1.0, 1.0},
        {"A4", 68.94, 1.0, 1.0},
        {"E6", 88.04, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pluck pluck;
        pluck.hz = midiToHz(c.midi);
        pluck.fundamentalGain = c.fundamentalGain;
        pluck.evenGain = c.evenGain;
        const std::vector<float> note = testing::pluckedNote(pluck, Rate, 0.8);
        const int from = Rate / 4;
        const std::optional<double> hz =
            toneFrequency(note.data() + from, Rate * 2 / 5, Rate, midiToHz(std::round(c.midi)));
        ASSERT_TRUE(hz.has_value());
        EXPECT_NEAR(centsBetween(pluck.hz, *hz), 0.0, 0.1);
    }
}

TEST(ToneFrequency, HearsNothingWithoutATone) {
    const std::vector<float> noise = testing::whiteNoise(Rate, 0.1, 7);
    EXPECT_FALSE(toneFrequency(noise.data(), Rate / 2, Rate, 110.0).has_value());
    const std::vector<float> silence(Rate / 2, 0.0f);
    EXPECT_FALSE(toneFrequency(silence.data(), Rate / 2, Rate, 110.0).has_value());
    // Too short to hold the periods a fifth below B0 that the search needs.
    Pluck low;
    low.hz = midiToHz(23);
    const std::vector<float> note = testing::pluckedNote(low, Rate, 0.5);
    EXPECT_FALSE(toneFrequency(note.data(), Rate / 20, Rate, low.hz).has_value());
}

} // namespace
} // namespace kelvaro
