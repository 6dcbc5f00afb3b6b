#pragma once

namespace kelvaro {

// The timbre of a synthesised string: how bright the pluck is, where along
// the string it is plucked, how long the string rings and how fast its
// overtones die: each smoothing pass in the loop dulls the sound sooner,
// as a heavy wound string plucked with a finger does.
struct PluckTone {
    float brightness;       // 0 dark .. 1 bright
    float pickPosition;     // fraction of the string length from the bridge
    float sustainFactor;    // scales the ring time of every string
    int loopSmoothing = 1;  // two-point averages per trip round the loop, 1..3
    float harmonics = 0.0f; // above 0: the pluck excites about this many harmonics
};

} // namespace kelvaro
