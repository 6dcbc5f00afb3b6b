#include "pitch/InputCheck.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {

namespace {

constexpr double SilenceDb = -120.0;

double powerDb(double meanSquare) {
    return meanSquare > 0.0 ? std::max(SilenceDb, 10.0 * std::log10(meanSquare)) : SilenceDb;
}

// The level below which the given share of the values lie.
double quantile(std::vector<double> values, double share) {
    if (values.empty())
        return SilenceDb;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

} // namespace

bool InputFindings::clipping() const {
    return clippedSamples >= InputCheck::ClippedEnough;
}

bool InputFindings::tooQuiet() const {
    return !thresholdDb || noteLevelsDb.empty() ||
           *std::max_element(noteLevelsDb.begin(), noteLevelsDb.end()) < InputCheck::QuietNoteDb;
}

InputCheck::InputCheck(int sampleRate)
    : m_rate(std::max(1, sampleRate)),
      m_windowLength(std::max(1, static_cast<int>(std::lround(m_rate * WindowMs / 1000.0)))),
      m_humBlockLength(std::max(1, static_cast<int>(std::lround(m_rate * HumBlockMs / 1000.0)))) {
    for (std::size_t i = 0; i < HumFrequencies.size(); ++i)
        m_tones[i].coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * HumFrequencies[i] /
                                                static_cast<double>(m_rate));
}

void InputCheck::feed(Stretch stretch, const float* samples, int n) {
    // A window is measured in one stretch only: what was left of the
    // room's last one is not mixed with the first note.
    if (stretch != m_windowStretch) {
        m_windowSum = 0.0;
        m_windowFill = 0;
        m_windowStretch = stretch;
    }
    m_heard[static_cast<int>(stretch)] += std::max(0, n);
    for (int i = 0; i < n; ++i) {
        const float x = samples[i];
        const float magnitude = std::abs(x);
        m_peak = std::max(m_peak, magnitude);
        if (magnitude >= ClipLevel)
            ++m_clipped;
        m_windowSum += double(x) * x;
        if (++m_windowFill == m_windowLength)
            endWindow(stretch);
        if (stretch == Stretch::Room)
            feedRoom(x);
    }
}

void InputCheck::feedRoom(float sample) {
    for (Tone& tone : m_tones) {
        const double s = sample + tone.coefficient * tone.s1 - tone.s2;
        tone.s2 = tone.s1;
        tone.s1 = s;
    }
    m_blockSum += double(sample) * sample;
    if (++m_blockFill == m_humBlockLength)
        endHumBlock();
}

void InputCheck::endWindow(Stretch stretch) {
    const double level = powerDb(m_windowSum / m_windowLength);
    (stretch == Stretch::Room ? m_roomLevels : m_noteLevels).push_back(level);
    m_windowSum = 0.0;
    m_windowFill = 0;
}

// Goertzel's |X|^2 of a steady tone of amplitude A over N samples is
// (A N / 2)^2, so the tone's mean square A^2 / 2 is 2 |X|^2 / N^2.
void InputCheck::endHumBlock() {
    const double n = m_humBlockLength;
    for (Tone& tone : m_tones) {
        const double x2 =
            tone.s1 * tone.s1 + tone.s2 * tone.s2 - tone.coefficient * tone.s1 * tone.s2;
        tone.power += 2.0 * x2 / (n * n);
        tone.s1 = tone.s2 = 0.0;
    }
    m_roomPower += m_blockSum / n;
    m_blockSum = 0.0;
    m_blockFill = 0;
    ++m_humBlocks;
}

double InputCheck::heardMs(Stretch stretch) const {
    return static_cast<double>(m_heard[static_cast<int>(stretch)]) * 1000.0 / m_rate;
}

InputFindings InputCheck::findings() const {
    InputFindings found;
    found.noiseFloorDb = quantile(m_roomLevels, 0.5);
    found.noiseTopDb = quantile(m_roomLevels, 0.9);
    found.peakDb = m_peak > 0.0f ? 20.0 * std::log10(m_peak) : SilenceDb;
    found.clippedSamples = m_clipped;

    // A pluck is a jump in level well above the room, over one that may
    // still ring; its level is its loudest window until the next pluck or
    // until it dies back into the room.
    const double rise = found.noiseTopDb + NoteRiseDb;
    const double end = found.noiseTopDb + NoteEndDb;
    bool inNote = false;
    double loudest = SilenceDb;
    int windows = 0;
    int sinceOnset = OnsetWindowsApart;
    double before[2] = {SilenceDb, SilenceDb};
    const auto close = [&] {
        if (inNote && windows >= 2)
            found.noteLevelsDb.push_back(loudest);
        inNote = false;
    };
    for (const double level : m_noteLevels) {
        // Against the quieter of the two windows before: an attack may
        // straddle two windows.
        const bool onset = level >= rise && level >= std::min(before[0], before[1]) + OnsetJumpDb &&
                           sinceOnset >= OnsetWindowsApart;
        if (onset) {
            close();
            inNote = true;
            loudest = level;
            windows = 0;
            sinceOnset = 0;
        } else if (inNote && level < end) {
            close();
        }
        if (inNote) {
            loudest = std::max(loudest, level);
            ++windows;
        }
        ++sinceOnset;
        before[1] = before[0];
        before[0] = level;
    }
    close();

    if (!found.noteLevelsDb.empty()) {
        const double quietest =
            *std::min_element(found.noteLevelsDb.begin(), found.noteLevelsDb.end());
        const double gap = quietest - found.noiseTopDb;
        const double above = std::clamp(gap / 2.0, RoomMarginDb, MostAboveRoomDb);
        if (found.noiseTopDb + RoomMarginDb <= quietest - NoteMarginDb)
            found.thresholdDb = found.noiseTopDb + above;
    }

    if (m_humBlocks > 0 && m_roomPower > 0.0) {
        const std::size_t family = HumFrequencies.size() / 2;
        double power[2] = {0.0, 0.0};
        for (std::size_t i = 0; i < HumFrequencies.size(); ++i)
            power[i / family] += m_tones[i].power;
        const std::size_t louder = power[1] > power[0] ? 1 : 0;
        if (power[louder] >= HumShare * m_roomPower) {
            found.humHz = HumFrequencies[louder * family];
            found.humDb = powerDb(power[louder] / m_humBlocks);
        }
    }
    return found;
}

} // namespace kelvaro
