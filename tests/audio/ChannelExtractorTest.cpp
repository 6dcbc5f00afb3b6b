// Devices deliver interleaved frames in their own sample format and in
// pieces of any size; the listener wants one channel as floats.
#include "audio/ChannelExtractor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace kelvaro;

namespace {

QAudioFormat formatOf(QAudioFormat::SampleFormat sample, int channels) {
    QAudioFormat format;
    format.setSampleFormat(sample);
    format.setChannelCount(channels);
    format.setSampleRate(48000);
    return format;
}

// Copies the samples' memory as it stands, so the bytes have the host's byte order and no padding
// between samples. T must be a plain type that can be copied byte by byte.
template <typename T> std::vector<char> bytesOf(const std::vector<T>& samples) {
    std::vector<char> bytes(samples.size() * sizeof(T));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(ChannelExtractor, TakesTheChosenChannelOfEveryFormat) {
    struct Case {
        const char* name;
        QAudioFormat::SampleFormat sample;
        std::vector<char> frames; // three channels, two frames
        int channel;
        std::vector<float> expected;
        float tolerance = 1e-3f; // within a step of the format
    };
    // Full scale maps to 1. In 16 bits 16384 / 32768 gives 0.5, and in 32 bits 1073741824 / 2^31
    // does too. Unsigned 8 bit is centred on 128, so 255 lies 127 steps above and 0 lies 128
    // below; the wider tolerance accepts a division by either 127 or 128.
    const Case cases[] = {
        {"unsigned 8 bit, middle",
         QAudioFormat::UInt8,
         bytesOf<std::uint8_t>({128, 255, 0, 128, 0, 255}),
         1,
         {1.0f, -1.0f},
         1.5f / 127},
        {"16 bit, first",
         QAudioFormat::Int16,
         bytesOf<std::int16_t>({16384, 0, 0, -32768, 0, 0}),
         0,
         {0.5f, -1.0f}},
        {"32 bit, last",
         QAudioFormat::Int32,
         bytesOf<std::int32_t>({0, 0, 1073741824, 0, 0, -1073741824}),
         2,
         {0.5f, -0.5f}},
        {"float, middle",
         QAudioFormat::Float,
         bytesOf<float>({0.9f, 0.25f, -0.9f, 0.9f, -0.75f, 0.0f}),
         1,
         {0.25f, -0.75f}},
        {"a channel past the last is the last",
         QAudioFormat::Float,
         bytesOf<float>({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}),
         7,
         {0.3f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new extractor for each case, so no bytes carry over from the case before.
        ChannelExtractor extractor(formatOf(c.sample, 3), c.channel);
        const std::vector<float>& got =
            extractor.extract(c.frames.data(), qsizetype(c.frames.size()));
        // Ends the test on a wrong count, before the loop could index past the expected values.
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], c.tolerance) << "sample " << i;
    }
}

TEST(ChannelExtractor, KeepsAFrameSplitBetweenReads) {
    // One extractor serves all the reads, since the start of a cut frame has to last until the
    // next call.
    ChannelExtractor extractor(formatOf(QAudioFormat::Int16, 2), 1);
    // The other channel is all zeros, so a sample taken from it would show.
    const std::vector<char> frames =
        bytesOf<std::int16_t>({0, 8192, 0, -8192, 0, 16384, 0, -16384});
    // Reads of 3, 6 and 7 bytes cut the second and the fourth frame.
    std::vector<float> heard;
    // At 4 bytes a frame, the first read completes none, the second completes two and leaves one
    // byte over, and the last completes the other two.
    for (auto [from, to] : {std::pair{0, 3}, std::pair{3, 9}, std::pair{9, 16}}) {
        const auto& got = extractor.extract(frames.data() + from, to - from);
        heard.insert(heard.end(), got.begin(), got.end());
    }
    const std::vector<float> expected = {0.25f, -0.25f, 0.5f, -0.5f};
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i], expected[i], 1e-3f) << "sample " << i;
}
