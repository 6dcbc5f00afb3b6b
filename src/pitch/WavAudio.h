#pragma once

#include <vector>

namespace kelvaro {

// Sound read from a file, mixed down to one channel in [-1, 1].
struct WavAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
    // The data chunk claimed more bytes than the file holds (a recording cut
    // short); samples holds the whole frames that were there.
    bool truncated = false;
};

} // namespace kelvaro
