#pragma once

namespace kelvaro {

// How far one key of a voice is moved so that it sounds its equal-tempered
// pitch: the cents it was heard off, taken away.
struct KeyCorrection {
    int key = 0; // MIDI note
    double cents = 0.0;

    friend bool operator==(const KeyCorrection&, const KeyCorrection&) = default;
};

} // namespace kelvaro
