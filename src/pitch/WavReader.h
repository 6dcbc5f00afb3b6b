#pragma once

#include "WavAudio.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvaro {

// Reads RIFF WAVE files of integer PCM (8, 16, 24, 32 bit) or IEEE float
// (32, 64 bit), plain or extensible, of any channel count and sample rate,
// so a recording can stand in for the microphone. Damaged input never
// crashes: the result carries a one-line reason instead.
class WavReader {
public:
    struct Result {
        std::optional<WavAudio> audio;
        std::string error;
        bool ok() const { return audio.has_value(); }
    };

    static Result readFile(const std::string& path);
    static Result parse(std::span<const std::uint8_t> bytes);
};

} // namespace kelvaro
