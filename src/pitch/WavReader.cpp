/*
 * Loads a WAV file whole into memory and mixes it down to mono float samples. readFile gets the
 * bytes and hands them to parse, which walks the chunks in file order. A format chunk has to pass
 * checkFormat before sound data is accepted, and decodeSample relies on that check for its sample
 * widths. A refusal travels back as a Result with a reason, to which readFile adds the path.
 */
#include "pitch/WavReader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// Larger files are not practice recordings; refusing them keeps a bad path
// from taking all memory.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{512} * 1024 * 1024;

// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters. Each
// byte is widened to unsigned first, since shifting a promoted int by 24 could reach the sign bit.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

WavReader::Result failure(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// One sample of the given container width, scaled to [-1, 1].
float decodeSample(const std::uint8_t* p, const Format& f) {
    if (f.code == FormatFloat) {
        double v;
        if (f.bits == 32) {
            float narrow;
            // Copied rather than cast, because a sample can start at any address in the byte
            // buffer.
            std::memcpy(&narrow, p, sizeof narrow);
            v = narrow;
        } else {
            // checkFormat lets only 32 and 64 bit floats through, so this one fills the double
            // exactly.
            std::memcpy(&v, p, sizeof v);
        }
        // Float files may hold overs, and damaged ones NaN.
        return std::isfinite(v) ? static_cast<float>(std::clamp(v, -1.0, 1.0)) : 0.0f;
    }
    switch (f.bits) {
    case 8:
        // Eight-bit PCM is unsigned with silence at 128: 0 becomes -1 and 255 becomes 127/128.
        return static_cast<float>(int(p[0]) - 128) / 128.0f;
    case 16:
        return static_cast<float>(std::int16_t(le16(p))) / 32768.0f;
    case 24: {
        // Three bytes only: a fourth would read past the last sample.
        const std::uint32_t raw =
            std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 24;
        // The sample sits in the top three bytes, so the shift back down carries its sign along:
        // FF FF FF is read as FFFFFF00 and ends up as -1.
        return float(std::int32_t(raw) >> 8) / 8388608.0f;
    }
    default:
        // Only 32 bits remain here. The division is done in double, and the value is rounded to
        // float just once.
        return static_cast<float>(std::int32_t(le32(p)) / 2147483648.0);
    }
}

// Nothing returned means the format is usable. parse divides by blockAlign and decodeSample picks
// its branch by bits, so both depend on this having passed.
std::optional<std::string> checkFormat(const Format& f) {
    if (f.code != FormatPcm && f.code != FormatFloat) {
        return "unsupported sample format " + std::to_string(f.code) +
               " (only integer PCM and IEEE float)";
    }
    const bool bitsOk = f.code == FormatPcm
                            ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                            : (f.bits == 32 || f.bits == 64);
    if (!bitsOk) {
        return "unsupported sample size of " + std::to_string(f.bits) + " bits";
    }
    if (f.channels <= 0) {
        return "no channels";
    }
    if (f.sampleRate < WavReader::LowestSampleRate || f.sampleRate > WavReader::HighestSampleRate) {
        return "sample rate of " + std::to_string(f.sampleRate) + " Hz (only " +
               std::to_string(WavReader::LowestSampleRate) + " to " +
               std::to_string(WavReader::HighestSampleRate) + " Hz)";
    }
    // Frames must be tightly packed, 6 bytes for 24-bit stereo for instance. With channels and
    // bits already checked, this also rules out a block size of zero.
    if (f.blockAlign != f.channels * (f.bits / 8)) {
        return "block size " + std::to_string(f.blockAlign) + " does not match " +
               std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
    }
    return std::nullopt;
}

} // namespace

// Opened without waiting and checked before a byte is read: a FIFO at the
// path would otherwise block the audio thread until something wrote to it,
// and a device could be endless.
WavReader::Result WavReader::readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return failure("cannot open " + path);
    }
    struct stat status {};
    // Asked of the open descriptor, not the path, so the file that is checked is the one that is
    // read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failure(path + ": not a regular file");
    }
    if (std::uintmax_t(status.st_size) > MaxFileBytes) {
        ::close(fd);
        return failure(path + ": file too large");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    // A read may deliver less than asked for or be interrupted by a signal, so it repeats until
    // the buffer is full, the file ends or a real error occurs.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Also reached when the file shrank after its size was taken.
    if (got != bytes.size()) {
        return failure("cannot read " + path);
    }
    Result result = parse(bytes);
    if (!result.ok()) {
        result.error = path + ": " + result.error;
    }
    return result;
}

WavReader::Result WavReader::parse(std::span<const std::uint8_t> bytes) {
    // The size field in bytes 4 to 7 is not consulted; the chunk walk is bounded by the bytes
    // actually present.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return failure("not a RIFF WAVE file");
    }
    std::optional<Format> format;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::size_t declared = le32(chunk + 4);
        // The loop condition guarantees the eight header bytes, so this subtraction cannot wrap
        // below zero.
        const std::size_t available = bytes.size() - pos - 8;
        const std::uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (declared < 16 || available < 16) {
                return failure("format chunk too short");
            }
            // The rate is read as the unsigned number it is: any value beyond
            // what a sound card runs at is refused, before anything sized by
            // it is made.
            const std::uint32_t rate = le32(body + 4);
            Format f{le16(body), le16(body + 2),
                     rate > std::uint32_t(WavReader::HighestSampleRate) ? 0 : int(rate),
                     le16(body + 12), le16(body + 14)};
            if (f.code == FormatExtensible) {
                // The real format is the first two bytes of the sub-format GUID.
                if (declared < 40 || available < 40) {
                    return failure("extensible format chunk too short");
                }
                // The GUID starts at byte 24, after 16 basic bytes, a 2-byte extension size, 2
                // bytes of valid bits and a 4-byte speaker mask. bits keeps the container width,
                // which is what decodeSample steps by.
                f.code = le16(body + 24);
            }
            if (auto problem = checkFormat(f)) {
                return failure(*problem);
            }
            format = f;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) {
                return failure("sound data before its format chunk");
            }
            const bool truncated = declared > available;
            const std::size_t usable = truncated ? available : declared;
            // An incomplete last frame is dropped: 10 bytes of 4-byte frames give 2 frames.
            const std::size_t frames = usable / std::size_t(format->blockAlign);
            const int sampleBytes = format->bits / 8;
            WavAudio audio;
            audio.sampleRate = format->sampleRate;
            audio.channels = format->channels;
            audio.truncated = truncated;
            audio.samples.resize(frames);
            // Averaging instead of summing keeps the mix within [-1, 1] however many channels
            // there are.
            const float mix = 1.0f / float(format->channels);
            for (std::size_t i = 0; i < frames; ++i) {
                const std::uint8_t* frame = body + i * std::size_t(format->blockAlign);
                float sum = 0.0f;
                for (int c = 0; c < format->channels; ++c) {
                    sum += decodeSample(frame + std::ptrdiff_t{c} * sampleBytes, *format);
                }
                audio.samples[i] = sum * mix;
            }
            // The first data chunk ends the walk; whatever follows it is not looked at.
            return {std::move(audio), {}};
        }
        // Unlike sound data, another chunk that overruns the file cannot be used in part, and no
        // chunk can follow it.
        if (declared > available) {
            break;
        }
        // Chunks are padded to an even length that the declared size leaves out: 5 bytes of body
        // advance pos by 8 + 5 + 1 = 14. If the pad byte is absent at the end of the file, pos
        // lands one past it and the loop stops.
        pos += 8 + declared + (declared & 1u);
    }
    return failure(format ? "no sound data chunk" : "no format chunk");
}

} // namespace kelvaro
