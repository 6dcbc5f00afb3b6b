#pragma once

#include "pitch/WavAudio.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvaro {

// Reads RIFF WAVE files of integer PCM (8, 16, 24, 32 bit) or IEEE float
// (32, 64 bit), plain or extensible, of any channel count and of the sample
// rates sound cards run at, so a recording can stand in for the microphone.
// Damaged input never crashes: the result carries a one-line reason
// instead. Only a regular file is read.
class WavReader {
public:
    // The listener's buffers follow the rate, so a rate no card has (a
    // damaged header may declare two thousand million) is refused.
    static constexpr int LowestSampleRate = 8000;
    static constexpr int HighestSampleRate = 384000;

    struct Result {
        std::optional<WavAudio> audio;
        std::string error;
        bool ok() const { return audio.has_value(); }
    };

    static Result readFile(const std::string& path);
    static Result parse(std::span<const std::uint8_t> bytes);
};

} // namespace kelvaro
