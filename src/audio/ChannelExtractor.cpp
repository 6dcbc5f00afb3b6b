/*
 * Picks one channel out of raw audio bytes, carrying an incomplete frame in m_partial from one
 * extract() to the next.
 */
#include "audio/ChannelExtractor.h"

#include <algorithm>

namespace kelvaro {

ChannelExtractor::ChannelExtractor(const QAudioFormat& format, int channel)
    : m_format(format), m_channel(std::clamp(channel, 0, std::max(0, format.channelCount() - 1))),
      m_frameBytes(format.bytesPerFrame()), m_offset(m_channel * format.bytesPerSample()) {
    m_partial.reserve(static_cast<std::size_t>(m_frameBytes));
}

// With 4-byte frames, 10 bytes give two samples and leave 2 bytes; of the next 6, two complete
// that frame and four make another.
const std::vector<float>& ChannelExtractor::extract(const char* bytes, qsizetype count) {
    m_samples.clear();
    // A default-constructed extractor has a frame size of 0, which must not reach the division
    // below.
    if (m_frameBytes <= 0)
        return m_samples;
    if (!m_partial.empty()) {
        const auto missing = std::min<qsizetype>(count, m_frameBytes - qsizetype(m_partial.size()));
        m_partial.insert(m_partial.end(), bytes, bytes + missing);
        bytes += missing;
        count -= missing;
        if (qsizetype(m_partial.size()) < m_frameBytes)
            return m_samples;
        m_samples.push_back(m_format.normalizedSampleValue(m_partial.data() + m_offset));
        m_partial.clear();
    }
    const qsizetype frames = count / m_frameBytes;
    for (qsizetype i = 0; i < frames; ++i)
        m_samples.push_back(m_format.normalizedSampleValue(bytes + i * m_frameBytes + m_offset));
    m_partial.assign(bytes + frames * m_frameBytes, bytes + count);
    return m_samples;
}

} // namespace kelvaro
