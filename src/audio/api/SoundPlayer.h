#pragma once

#include "audio/api/SoundListener.h"
#include "audio/api/SoundVoice.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kelvaro {

// The trainer's sound as the rest of the program sees it. The engine behind
// it lives in a module of its own that is loaded when sound is first
// needed: the synthesiser and the audio libraries it pulls in cost start-up
// time and memory that a window without sound should not pay. Every call
// returns at once; the status handler runs on the thread that made the
// player whenever the sound becomes available or goes off.
class SoundPlayer {
public:
    using StatusHandler = std::function<void(bool available, const QString& text)>;
    // When a click's first sample left for the device, in milliseconds of
    // std::chrono::steady_clock.
    using ClickHandler = std::function<void(std::int64_t sentMs)>;

    virtual ~SoundPlayer() = default;
    // The note rings on over any still ringing, as strings of a guitar do.
    virtual void play(int midiNote) = 0;
    // The note on its own: those still ringing are damped first.
    virtual void playAlone(int midiNote) = 0;
    virtual void setInstrument(SoundVoice instrument) = 0;
    // The notes the instrument plays, as sounding MIDI notes: the keys the
    // voice puts in tune.
    virtual void setNotes(int lowMidi, int highMidi) = 0;
    virtual void setVolume(int percent) = 0; // 0..100; 0 is silence
    virtual void setEnabled(bool enabled) = 0;
    virtual void setStatusHandler(StatusHandler handler) = 0;
    // A short click, to time the way from the speakers to the microphone.
    // It sounds whatever the volume and whether sound is on: the user asked
    // for it. Nothing is told when there is no output to play it.
    virtual void playClick() = 0;
    virtual void setClickHandler(ClickHandler handler) = 0;
    virtual QString statusText() const = 0;
    // The microphone side of the same engine; null for a player that
    // cannot listen, where answers come from the mouse only.
    virtual SoundListener* listener() { return nullptr; }
};

// The module's one entry point, looked up by this name.
using CreateSoundPlayer = SoundPlayer* (*)();
inline constexpr const char* CreateSoundPlayerSymbol = "kelvaroCreateSoundPlayer";

} // namespace kelvaro
