// The sounding pitch of a position, and a MIDI note's name.
#include "model/SoundingPitch.h"

#include <gtest/gtest.h>

#include <utility>

using namespace kelvaro;

namespace {

TEST(SoundingPitch, NamesNotesByOctave) {
    const std::pair<int, const char*> cases[] = {{40, "E2"},  {59, "B3"}, {60, "C4"},
                                                 {61, "C#4"}, {0, "C-1"}, {127, "G9"}};
    for (const auto& [midi, name] : cases) {
        SCOPED_TRACE(midi);
        EXPECT_EQ(SoundingPitch::nameOf(midi), name);
    }
}

} // namespace
