// Feeds arbitrary bytes to the WAV reader as the test input would be read,
// and what it accepts to a listener, as the audio thread would: nothing may
// crash, and what is accepted must fit in the file and in a sound card's
// rates (a listener at a damaged header's rate would take gigabytes; the
// fuzz run's memory limit catches that).
#include "pitch/NoteListener.h"
#include "pitch/WavReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "WAV reader invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kelvaro::WavReader::Result result = kelvaro::WavReader::parse(std::span(data, size));
    if (!result.ok()) {
        require(!result.error.empty(), "a refusal says why");
        return 0;
    }
    const kelvaro::WavAudio& audio = *result.audio;
    require(audio.sampleRate >= kelvaro::WavReader::LowestSampleRate &&
                audio.sampleRate <= kelvaro::WavReader::HighestSampleRate,
            "the rate is one a sound card has");
    require(audio.channels > 0, "at least one channel");
    require(audio.samples.size() * static_cast<std::size_t>(audio.channels) <= size,
            "no more samples than the file has bytes");
    for (const float sample : audio.samples)
        require(sample >= -1.0f && sample <= 1.0f, "samples within full scale");

    // The first second, in the blocks a capture delivers.
    kelvaro::NoteListener listener(audio.sampleRate);
    const auto n = static_cast<int>(
        std::min<std::size_t>(audio.samples.size(), static_cast<std::size_t>(audio.sampleRate)));
    for (int at = 0; at < n; at += 480)
        listener.feed(audio.samples.data() + at, std::min(480, n - at), at);
    return 0;
}
