#pragma once

namespace kelvaro {

// The instrument the trainer plays with: a guitar (following the skin is
// resolved by the caller before it gets here), or a finger-played electric
// bass for the bass family. A ukulele plays the nylon voice.
enum class SoundVoice { Nylon, Steel, Electric, Bass };

// General MIDI program, counted from 0 as MIDI messages carry it.
constexpr int gmProgram(SoundVoice voice) {
    switch (voice) {
    case SoundVoice::Nylon:
        return 24;
    case SoundVoice::Steel:
        return 25;
    case SoundVoice::Electric:
        return 27;
    case SoundVoice::Bass:
        return 33; // Electric Bass (finger)
    }
    return 24;
}

} // namespace kelvaro
