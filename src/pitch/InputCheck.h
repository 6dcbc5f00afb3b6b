#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// What a few seconds of an input say about it: a stretch of the room alone,
// then a few plucked notes.
struct InputFindings {
    // The room's level: the median RMS of its windows, and the level only
    // its loudest tenth reaches, which a gate must stay above.
    double noiseFloorDb = 0.0;
    double noiseTopDb = 0.0;
    double peakDb = 0.0;              // the highest sample of either stretch, dBFS
    int clippedSamples = 0;           // samples at the edge of the input's range
    int humHz = 0;                    // 50 or 60 when mains hum makes most of the room's sound
    double humDb = 0.0;               // the hum's level, its harmonics together
    std::vector<double> noteLevelsDb; // the loudest RMS level of each note heard
    // Where the gate should open: between the room and the quietest note,
    // clear of both. None when no note stood out from the room.
    std::optional<double> thresholdDb;

    bool clipping() const;
    // The notes reach the input so weakly that its gain should go up, or
    // not clear of the room at all.
    bool tooQuiet() const;
};

// Measures an input for the noise gate. Sound is fed in two stretches, the
// room first, then notes; windows of WindowMs give the levels the listener's
// gate compares, and Goertzel filters at the mains frequencies and their
// first harmonics tell hum from other noise. Plain arithmetic on the
// caller's thread; nothing is kept of the samples but sums.
class InputCheck {
public:
    enum class Stretch { Room, Notes };

    static constexpr double WindowMs = 20.0;
    // A note is a rise this far above the room's top, and it lasts until
    // its level falls back to NoteEndDb above it.
    static constexpr double NoteRiseDb = 12.0;
    static constexpr double NoteEndDb = 6.0;
    // A new pluck over a ringing note: a jump of this much within two
    // windows, no sooner than OnsetWindowsApart after the last.
    static constexpr double OnsetJumpDb = 6.0;
    static constexpr int OnsetWindowsApart = 3;
    // The gate closes 6 dB under where it opens: it must open this far
    // above the room's top for the room not to hold it open, and this far
    // under the quietest note for the note to open it.
    static constexpr double RoomMarginDb = 9.0;
    static constexpr double NoteMarginDb = 3.0;
    // Above the room's top by this much at most: a player practising plays
    // softer than when asked to play for a check.
    static constexpr double MostAboveRoomDb = 18.0;
    // A note played near the microphone peaks well above this.
    static constexpr double QuietNoteDb = -45.0;
    static constexpr float ClipLevel = 0.98f;
    static constexpr int ClippedEnough = 8;
    // Hum counts when it makes at least this share of the room's power.
    static constexpr double HumShare = 0.5;
    static constexpr double HumBlockMs = 500.0;

    explicit InputCheck(int sampleRate);

    void feed(Stretch stretch, const float* samples, int n);
    // The milliseconds of sound fed for a stretch.
    double heardMs(Stretch stretch) const;
    int sampleRate() const { return m_rate; }

    InputFindings findings() const;

private:
    struct Tone {
        double coefficient = 0.0;
        double s1 = 0.0;
        double s2 = 0.0;
        double power = 0.0; // mean square of the tone, summed over finished blocks
    };
    static constexpr std::array<int, 6> HumFrequencies = {50, 100, 150, 60, 120, 180};

    void feedRoom(float sample);
    void endWindow(Stretch stretch);
    void endHumBlock();

    int m_rate;
    int m_windowLength;
    int m_humBlockLength;
    std::int64_t m_heard[2] = {0, 0};

    double m_windowSum = 0.0;
    int m_windowFill = 0;
    Stretch m_windowStretch = Stretch::Room;
    std::vector<double> m_roomLevels;
    std::vector<double> m_noteLevels;

    std::array<Tone, HumFrequencies.size()> m_tones{};
    double m_blockSum = 0.0;
    int m_blockFill = 0;
    int m_humBlocks = 0;
    double m_roomPower = 0.0; // mean square of the room, summed over finished blocks

    float m_peak = 0.0f;
    int m_clipped = 0;
};

} // namespace kelvaro
