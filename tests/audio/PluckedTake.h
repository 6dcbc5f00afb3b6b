#pragma once

// Recordings made in code for the listening tests and benchmarks: plucked
// notes from the trainer's own synthesised voice, written as WAV files the
// way a recorder would keep them.
#include "audio/PluckedVoice.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kelvaro::take {

constexpr int SampleRate = 48000;

// Each note is plucked `spacingMs` after the last, after `leadMs` of
// silence, and faded out before the next so every pluck rises from quiet.
inline std::vector<float> plucks(const std::vector<int>& midis, int leadMs, int spacingMs) {
    const int lead = SampleRate * leadMs / 1000;
    const int spacing = SampleRate * spacingMs / 1000;
    const int fade = SampleRate / 20;
    std::vector<float> out(std::size_t(lead + spacing * int(midis.size())), 0.0f);
    for (std::size_t i = 0; i < midis.size(); ++i) {
        PluckedVoice voice(SampleRate); // a fresh string: nothing rings on
        voice.noteOn(midis[i]);
        float* note = out.data() + lead + spacing * int(i);
        voice.render(note, spacing);
        for (int j = 0; j < fade; ++j)
            note[spacing - fade + j] *= 1.0f - float(j + 1) / fade;
    }
    return out;
}

inline float scaled(float v, float gain) {
    return std::clamp(v * gain, -1.0f, 1.0f);
}

// 16-bit PCM, the channels given interleaved frame by frame.
inline bool writeWav(const QString& path, const std::vector<std::vector<float>>& channels) {
    const auto frames = channels.front().size();
    const auto count = std::uint16_t(channels.size());
    const std::uint32_t dataBytes = std::uint32_t(frames * count * 2);
    QByteArray bytes;
    auto u32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char(v >> (8 * i)));
    };
    auto u16 = [&bytes](std::uint16_t v) {
        bytes.append(char(v));
        bytes.append(char(v >> 8));
    };
    bytes.append("RIFF");
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(count);
    u32(SampleRate);
    u32(SampleRate * count * 2u);
    u16(std::uint16_t(count * 2));
    u16(16);
    bytes.append("data");
    u32(dataBytes);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const auto& channel : channels)
            u16(std::uint16_t(std::int16_t(std::lround(channel[i] * 32767.0f))));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace kelvaro::take
