#pragma once

#include <QAudioFormat>

#include <vector>

namespace kelvaro {

// Takes one channel out of interleaved frames of any sample format as
// floats of full scale 1. Devices hand over bytes in whatever pieces suit them,
// so a frame split between two reads is kept until its rest arrives.
class ChannelExtractor {
public:
    ChannelExtractor() = default;
    // A channel past the last is taken as the last: a stored choice from a
    // four-channel interface still hears something from a stereo one.
    ChannelExtractor(const QAudioFormat& format, int channel);

    int channel() const { return m_channel; }
    const QAudioFormat& format() const { return m_format; }

    // The samples of the chosen channel in the whole frames of the bytes
    // so far; valid until the next call.
    const std::vector<float>& extract(const char* bytes, qsizetype count);

private:
    QAudioFormat m_format;
    int m_channel = 0;
    int m_frameBytes = 0;
    int m_offset = 0;
    std::vector<char> m_partial;
    std::vector<float> m_samples;
};

} // namespace kelvaro
