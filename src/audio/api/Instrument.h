#pragma once

namespace kelvaro {

// The guitar the trainer plays with; following the skin is resolved by the
// caller before it gets here.
enum class Instrument { Nylon, Steel, Electric };

// General MIDI program, counted from 0 as MIDI messages carry it.
constexpr int gmProgram(Instrument instrument) {
    switch (instrument) {
    case Instrument::Nylon:
        return 24;
    case Instrument::Steel:
        return 25;
    case Instrument::Electric:
        return 27;
    }
    return 24;
}

} // namespace kelvaro
