#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvaro {

// An input the user can play into.
struct InputDevice {
    QString id; // what the settings file stores: stable across runs and languages
    QString name;
    int channels = 1;
    bool isDefault = false;
};

// What to listen to. An empty deviceId is the system's default input; an id
// that names no connected input falls back to the default and says so.
struct ListenSetup {
    QString deviceId;
    int channel = 0;    // counted from 0; beyond the device's last channel, its last
    int threshold = 50; // 0..100, see thresholdToDbfs()
    // The instrument's notes, lowest open string to highest fret, as
    // sounding MIDI notes; nothing outside them is answered. Zero for both
    // looks at a six-string guitar's range and answers whatever it hears.
    int lowMidi = 0;
    int highMidi = 0;

    bool hasRange() const { return lowMidi > 0 || highMidi > 0; }
    friend bool operator==(const ListenSetup&, const ListenSetup&) = default;
};

// The pitch heard at the moment, for a tuner display.
struct PitchReading {
    double hz = 0.0;
    int midi = 0;
    double cents = 0.0;
};

// The gate opens at the threshold's level of RMS input. A guitar played a
// hand's width from a laptop microphone peaks around -25 dBFS and its
// decay stays above -60 dBFS for a second or two, while a quiet room lies
// near -70 dBFS: 0..100 spans -70..-20 dBFS in half-decibel steps, and the
// middle (-45 dBFS) suits most set-ups.
inline constexpr double QuietestThresholdDb = -70.0;
inline constexpr double LoudestThresholdDb = -20.0;
constexpr double thresholdToDbfs(int threshold) {
    const int t = threshold < 0 ? 0 : (threshold > 100 ? 100 : threshold);
    return QuietestThresholdDb + (LoudestThresholdDb - QuietestThresholdDb) * t / 100.0;
}
// The threshold whose level is nearest to dbfs, within 0..100.
inline int thresholdOfDbfs(double dbfs) {
    const double t =
        (dbfs - QuietestThresholdDb) * 100.0 / (LoudestThresholdDb - QuietestThresholdDb);
    return static_cast<int>(std::lround(std::clamp(t, 0.0, 100.0)));
}

// The listening side of the trainer's sound: it captures the chosen input
// on the audio thread, never on the thread that calls it, and reports
// through the handlers, which all run on the thread that made the player.
// Nothing is captured between startListening() and stopListening(), so
// a trainer that is not listening costs nothing.
class SoundListener {
public:
    // midi is the sounding pitch; onsetMs is when the note started, in
    // milliseconds of std::chrono::steady_clock.
    using HeardHandler = std::function<void(int midi, double cents, std::int64_t onsetMs)>;
    // About twenty times a second while listening: the input level in
    // dBFS and the pitch heard, if any.
    using LevelHandler = std::function<void(double dbfs, const std::optional<PitchReading>& pitch)>;
    // One line that says what is being listened to, or why nothing is.
    using InputStatusHandler = std::function<void(bool ok, const QString& text)>;
    using InputDevicesHandler = std::function<void(const std::vector<InputDevice>& devices)>;
    // The captured sound itself, for measuring the input: each block of the
    // chosen channel, its rate, and when its first sample was captured
    // (milliseconds of std::chrono::steady_clock).
    using SamplesHandler =
        std::function<void(const std::vector<float>& samples, int sampleRate, std::int64_t timeMs)>;

    virtual ~SoundListener() = default;
    // The inputs found when listening last started; empty before that.
    virtual std::vector<InputDevice> inputDevices() const = 0;
    // Starts, or restarts with another setup; the inputs are looked for
    // again each time, and reported to the devices handler.
    virtual void startListening(const ListenSetup& setup) = 0;
    virtual void stopListening() = 0;
    virtual bool listening() const = 0;

    virtual void setHeardHandler(HeardHandler handler) = 0;
    virtual void setLevelHandler(LevelHandler handler) = 0;
    virtual void setInputStatusHandler(InputStatusHandler handler) = 0;
    virtual void setInputDevicesHandler(InputDevicesHandler handler) = 0;
    // Blocks are copied over from the audio thread only while a handler is
    // set; an empty handler stops them.
    virtual void setSamplesHandler(SamplesHandler handler) = 0;
};

} // namespace kelvaro
