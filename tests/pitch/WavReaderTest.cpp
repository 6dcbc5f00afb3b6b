/*
 * Builds WAV files in memory, byte by byte, and checks what WavReader makes of them. A Layout
 * drives both fmtChunk and encode, so header and samples agree unless a test damages them on
 * purpose; dataChunk and wavFile then wrap the bytes. A parse ends in audio or in an error text,
 * and ok() has to be checked before the audio is read. The later tests pass a decoded recording on
 * to NoteListener and read real paths through readFile.
 */
#include "pitch/WavReader.h"
#include "SyntheticGuitar.h"
#include "pitch/NoteListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF stores numbers. The casts drop the higher bits: 44100 is 0xAC44 and
// becomes 44 AC.
void put16(Bytes& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Low half first, so 44100 becomes 44 AC 00 00.
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Byte by byte: GCC 12 mistakes a range insert into an empty vector for an
// overflow (-Wstringop-overflow) at -O2.
void putTag(Bytes& b, const char* tag) {
    // Exactly four characters and no terminator, so a shorter name needs its padding space, as in
    // "fmt ".
    for (int i = 0; i < 4; ++i) {
        b.push_back(std::uint8_t(tag[i]));
    }
}

// The test tables fill this by position: format, channels, rate, bits, extensible. Format 1 is
// integer PCM and 3 is floating point, the distinction encode makes.
struct Layout {
    unsigned format = 1;
    unsigned channels = 1;
    std::uint32_t rate = 44100;
    unsigned bits = 16;
    bool extensible = false;
};

// The chunk's body starts at byte 8, after tag and size. Tests that damage a header count from
// there, so the order of the fields matters to them.
Bytes fmtChunk(const Layout& l) {
    Bytes b;
    putTag(b, "fmt ");
    put32(b, l.extensible ? 40 : 16);
    // 0xFFFE marks the extensible form; the real format then follows in the extension.
    put16(b, l.extensible ? 0xFFFE : l.format);
    put16(b, l.channels);
    put32(b, l.rate);
    // Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400. The arithmetic is unsigned,
    // so the huge rates in the refusal table wrap around with a defined result.
    put32(b, l.rate * l.channels * l.bits / 8);
    put16(b, l.channels * l.bits / 8);
    put16(b, l.bits);
    if (l.extensible) {
        // Counts the bytes that follow it: 2 + 4 + 2 + 14 = 22. With this field and the 16 basic
        // bytes that makes the 40 declared above.
        put16(b, 22);
        put16(b, l.bits);
        put32(b, 0);
        put16(b, l.format);
        const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                           0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guidTail, guidTail + 14);
    }
    return b;
}

// Samples in [-1, 1), interleaved, encoded as the layout says.
Bytes encode(const Layout& l, const std::vector<double>& samples) {
    Bytes b;
    for (const double s : samples) {
        if (l.format == 3 && l.bits == 32) {
            const float f = float(s);
            // Copying the bits into an integer lets put32 fix the byte order, whatever the order
            // of the host.
            std::uint32_t v;
            std::memcpy(&v, &f, 4);
            put32(b, v);
        } else if (l.format == 3) {
            std::uint64_t v;
            std::memcpy(&v, &s, 8);
            put32(b, std::uint32_t(v));
            put32(b, std::uint32_t(v >> 32));
        } else if (l.bits == 8) {
            // 8-bit samples are unsigned around 128: 0.5 becomes 192 and -1.0 becomes 0. A sample
            // of 1.0 would reach 256 and wrap to 0, hence the open upper end of the range.
            b.push_back(std::uint8_t(std::lround(s * 128.0) + 128));
        } else {
            // Full scale is 2^(bits-1): at 16 bits 0.5 becomes 16384, stored as 00 40, and -1.0
            // becomes -32768, stored as 00 80. The shift below works on the unsigned value, which
            // yields the two's complement bytes of negative samples.
            const auto v = std::int64_t(std::llround(s * std::exp2(l.bits - 1)));
            for (unsigned byte = 0; byte < l.bits / 8; ++byte) {
                b.push_back(std::uint8_t(std::uint64_t(v) >> (8 * byte)));
            }
        }
    }
    return b;
}

// The RIFF size covers the "WAVE" tag and the chunks but not the eight bytes of "RIFF" and the
// size itself.
Bytes wavFile(const std::vector<Bytes>& chunks) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks) {
        body.insert(body.end(), c.begin(), c.end());
    }
    Bytes file;
    putTag(file, "RIFF");
    put32(file, std::uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A nonzero declared size replaces the true one, so a header can promise more sound than follows.
// No pad byte is added for an odd payload; the tests put this chunk last.
Bytes dataChunk(const Bytes& payload, std::uint32_t declared = 0) {
    Bytes b;
    putTag(b, "data");
    put32(b, declared ? declared : std::uint32_t(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// A filler chunk for the parser to skip. An odd size gets a pad byte that the size field leaves
// out: size 7 takes 8 + 7 + 1 = 16 bytes, and a reader that ignored the pad would look for the
// next tag one byte early.
Bytes chunk(const char* tag, std::size_t size) {
    Bytes b;
    putTag(b, tag);
    put32(b, std::uint32_t(size));
    b.resize(b.size() + size + (size & 1), 0x55);
    return b;
}

// Multiples of 1/8, which 8-bit samples and floats hold exactly. They include -1.0 but not 1.0,
// which integer formats cannot store.
const std::vector<double> Frames = {0.0, 0.5, -0.25, 0.75, -1.0, 0.125};

TEST(WavReader, decodesEverySampleFormatToMonoFloat) {
    struct Case {
        const char* name;
        Layout layout;
        double tolerance;
    };
    const Case cases[] = {
        {"8-bit unsigned at the lowest rate", {1, 1, 8000, 8}, 1.0 / 128},
        {"16-bit at the highest rate", {1, 1, 384000, 16}, 1.0 / 32768},
        {"16-bit", {1, 1, 44100, 16}, 1.0 / 32768},
        {"24-bit stereo", {1, 2, 48000, 24}, 1e-6},
        {"32-bit integer", {1, 1, 96000, 32}, 1e-7},
        {"32-bit float stereo", {3, 2, 22050, 32}, 1e-7},
        {"64-bit float", {3, 1, 44100, 64}, 1e-7},
        {"extensible 24-bit, four channels", {1, 4, 44100, 24, true}, 1e-6},
        {"extensible float", {3, 2, 44100, 32, true}, 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each frame holds the value on channel 0 and its negation or a
        // different value on the others, so the mix-down is checked too.
        std::vector<double> interleaved;
        std::vector<double> mono;
        for (const double v : Frames) {
            double sum = 0.0;
            for (unsigned ch = 0; ch < c.layout.channels; ++ch) {
                // For v = 0.5 in stereo the channels hold 0.5 and 0.125, and the expected mono
                // value is 0.3125. Unequal channels expose a reader that takes just one of them.
                const double s = ch == 0 ? v : v * 0.5 - 0.125 * ch;
                interleaved.push_back(s);
                sum += s;
            }
            mono.push_back(sum / c.layout.channels);
        }
        const auto result = WavReader::parse(wavFile(
            {chunk("LIST", 7), fmtChunk(c.layout), dataChunk(encode(c.layout, interleaved))}));
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.audio->sampleRate, int(c.layout.rate));
        EXPECT_EQ(result.audio->channels, int(c.layout.channels));
        EXPECT_FALSE(result.audio->truncated);
        ASSERT_EQ(result.audio->samples.size(), mono.size());
        for (std::size_t i = 0; i < mono.size(); ++i) {
            EXPECT_NEAR(result.audio->samples[i], mono[i], c.tolerance) << "frame " << i;
        }
    }
}

// Only float files can carry such values. Finite overs are clamped to full scale, while NaN and
// infinity become 0. The results are exact floats, so plain equality works.
TEST(WavReader, limitsFloatOversAndSilencesInvalidSamples) {
    const Layout layout{3, 1, 44100, 32};
    const std::vector<double> samples = {1.5, -3.0, std::nan(""), INFINITY, 0.25};
    const auto result =
        WavReader::parse(wavFile({fmtChunk(layout), dataChunk(encode(layout, samples))}));
    ASSERT_TRUE(result.ok()) << result.error;
    const std::vector<float> expected = {1.0f, -1.0f, 0.0f, 0.0f, 0.25f};
    EXPECT_EQ(result.audio->samples, expected);
}

TEST(WavReader, keepsTheWholeFramesOfACutShortRecording) {
    const Layout stereo{1, 2, 44100, 16};
    Bytes payload = encode(stereo, {0.5, 0.5, -0.5, -0.5, 0.25, 0.25});
    // Three frames of 4 bytes are 12; 9 remain, which is two whole frames and one stray byte. The
    // header below still declares 1000.
    payload.resize(payload.size() - 3); // the last frame is cut in half
    const auto result = WavReader::parse(wavFile({fmtChunk(stereo), dataChunk(payload, 1000)}));
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.audio->truncated);
    ASSERT_EQ(result.audio->samples.size(), 2u);
    EXPECT_NEAR(result.audio->samples[1], -0.5, 1e-4);
}

TEST(WavReader, refusesDamagedOrUnsupportedFilesWithAReason) {
    const Layout mono16{};
    const Bytes data = dataChunk(encode(mono16, Frames));
    Bytes shortFmt = fmtChunk(mono16);
    shortFmt.resize(8 + 10);
    // The low byte of the size field is changed to match, so the chunk is consistent and refused
    // for its length, not as a cut file.
    shortFmt[4] = 10;
    Bytes badAlign = fmtChunk(mono16);
    // Low byte of the block size, which is 2 for 16-bit mono.
    badAlign[8 + 12] = 3;
    Bytes cutExtensible = fmtChunk({1, 1, 44100, 16, true});
    // The size field still says 40, so the file ends inside the extension.
    cutExtensible.resize(8 + 30);
    Bytes notWave = wavFile({fmtChunk(mono16), data});
    // Bytes 8 to 11 hold the RIFF type, after the tag and the size.
    std::memcpy(notWave.data() + 8, "AVI ", 4);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF WAVE"},
        {"another RIFF type", notWave, "not a RIFF WAVE"},
        {"no format chunk", wavFile({data}), "before its format"},
        {"format but no data", wavFile({fmtChunk(mono16)}), "no sound data"},
        {"only other chunks", wavFile({chunk("LIST", 4)}), "no format chunk"},
        {"format chunk too short", wavFile({shortFmt, data}), "too short"},
        {"extensible format cut off", wavFile({cutExtensible}), "too short"},
        {"compressed", wavFile({fmtChunk({2, 1, 44100, 16}), data}), "unsupported sample format"},
        {"12-bit", wavFile({fmtChunk({1, 1, 44100, 12}), data}), "unsupported sample size"},
        {"16-bit float", wavFile({fmtChunk({3, 1, 44100, 16}), data}), "unsupported sample size"},
        {"no channels", wavFile({fmtChunk({1, 0, 44100, 16}), data}), "no channels"},
        {"rate zero", wavFile({fmtChunk({1, 1, 0, 16}), data}), "sample rate"},
        // The listener's buffers follow the rate: a damaged header's two
        // thousand million would cost gigabytes.
        {"rate below any card's", wavFile({fmtChunk({1, 1, 7999, 16}), data}), "sample rate"},
        {"rate above any card's", wavFile({fmtChunk({1, 1, 384001, 16}), data}), "sample rate"},
        {"rate of the largest int", wavFile({fmtChunk({1, 1, 2147483647u, 16}), data}),
         "sample rate"},
        {"rate with the top bit set", wavFile({fmtChunk({1, 1, 0xFFFFFFFFu, 16}), data}),
         "sample rate"},
        {"block size wrong", wavFile({badAlign, data}), "block size"},
        {"chunk larger than the file", wavFile({chunk("LIST", 4), fmtChunk(mono16)}), "no sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = WavReader::parse(c.bytes);
        EXPECT_FALSE(result.ok());
        // Matches only part of the message, so the rest of its wording may change.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(WavReader, survivesEveryCutAndEveryFlippedHeaderByte) {
    const Layout layout{1, 2, 44100, 24, true};
    const Bytes data = dataChunk(encode(layout, Frames));
    const Bytes good = wavFile({chunk("LIST", 5), fmtChunk(layout), data});
    // Offset of the first sound byte: 12 for RIFF, 14 for the padded LIST, 48 for the format and 8
    // for the data header make 82. The 18 bytes after it are three stereo frames of 6.
    const std::size_t dataStart = good.size() - data.size() + 8;
    const std::size_t blockAlign = 6;
    // Cut inside the headers: refused. Cut inside the sound: the whole
    // frames before the cut.
    for (std::size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        const auto result = WavReader::parse(std::span(good.data(), size));
        // A cut at exactly 82 leaves a whole data header without sound, which is accepted as
        // truncated with zero frames. A cut at 99 keeps 17 / 6 = 2 frames.
        if (size < dataStart) {
            EXPECT_FALSE(result.ok());
            EXPECT_FALSE(result.error.empty());
        } else {
            ASSERT_TRUE(result.ok()) << result.error;
            EXPECT_TRUE(result.audio->truncated);
            EXPECT_EQ(result.audio->samples.size(), (size - dataStart) / blockAlign);
        }
    }
    // Any damaged header byte: a reason, or sound that fits in the file.
    for (std::size_t i = 0; i < dataStart; ++i) {
        SCOPED_TRACE(i);
        Bytes damaged = good;
        // Flips all eight bits. Some bytes, such as the LIST filler, carry no meaning for the
        // sound, so both outcomes are allowed.
        damaged[i] ^= 0xFF;
        const auto result = WavReader::parse(damaged);
        if (result.ok()) {
            // samples holds one value per frame, hence the multiplication. A stored sample takes
            // at least one byte, so a higher count would mean reading past the file.
            EXPECT_LE(result.audio->samples.size() * std::size_t(result.audio->channels),
                      good.size() - dataStart);
        } else {
            EXPECT_FALSE(result.error.empty());
        }
    }
}

TEST(WavReader, feedsARecordingToTheListener) {
    // A stereo 16-bit recording at 48 kHz of one pluck of the open D string.
    const Layout layout{1, 2, 48000, 16};
    std::vector<float> mono(48000, 0.0f);
    // Sample 9600 at 48 kHz is 200 ms, the onset expected below.
    testing::addPluck(mono, 9600, {146.83, 0.3}, 48000);
    std::vector<double> interleaved;
    for (const float v : mono) {
        interleaved.push_back(v);
        interleaved.push_back(v * 0.8);
    }
    const auto result =
        WavReader::parse(wavFile({fmtChunk(layout), dataChunk(encode(layout, interleaved))}));
    ASSERT_TRUE(result.ok()) << result.error;
    // The listener gets the rate from the file, since it turns sample counts into milliseconds and
    // pitch.
    NoteListener listener(result.audio->sampleRate);
    const auto& samples = result.audio->samples;
    const auto heard = listener.feed(samples.data(), int(samples.size()), 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].midi, 50);
    EXPECT_NEAR(double(heard[0].onsetMs), 200.0, 15.0);
}

TEST(WavReader, readsAFileAndNamesAPathItCannotOpen) {
    const auto path = std::filesystem::temp_directory_path() / "kelvaro-wav-reader-test.wav";
    const Layout layout{3, 1, 48000, 32};
    const Bytes bytes = wavFile({fmtChunk(layout), dataChunk(encode(layout, Frames))});
    {
        // The inner scope closes the stream, so the bytes are on disk before the file is read.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    const auto result = WavReader::readFile(path.string());
    // Removed before the assertions, so a failure leaves nothing behind and the same path can
    // serve as the missing file below.
    std::filesystem::remove(path);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.audio->samples.size(), Frames.size());
    EXPECT_FLOAT_EQ(result.audio->samples[3], 0.75f);

    const auto missing = WavReader::readFile(path.string());
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find(path.string()), std::string::npos) << missing.error;
}

// A FIFO or a device at the path is refused at once: opening a FIFO to read
// waits for a writer, and the audio thread would wait with it.
TEST(WavReader, readsOnlyARegularFile) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("kelvaro-wav-fifo-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time apart.
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "input.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The folder itself serves as the third path that is not a regular file.
    for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero"), folder}) {
        SCOPED_TRACE(path.string());
        auto reading =
            std::async(std::launch::async, [&path] { return WavReader::readFile(path.string()); });
        // The watchdog: a reader blocked on the FIFO is let go, so the test
        // ends and fails instead of hanging.
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            // Opening the write end releases the blocked open, and closing it gives the reader end
            // of file. Without that, the future's destructor would wait for the thread as well.
            reading.wait();
            ADD_FAILURE() << "reading waited for a writer";
            continue;
        }
        const auto result = reading.get();
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find(path.string()), std::string::npos) << result.error;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kelvaro
