#pragma once

namespace kelvaro {

// The guitar the trainer plays with; following the skin is resolved by the
// caller before it gets here.
enum class SoundVoice { Nylon, Steel, Electric };

// General MIDI program, counted from 0 as MIDI messages carry it.
constexpr int gmProgram(SoundVoice voice) {
    switch (voice) {
    case SoundVoice::Nylon:
        return 24;
    case SoundVoice::Steel:
        return 25;
    case SoundVoice::Electric:
        return 27;
    }
    return 24;
}

} // namespace kelvaro
