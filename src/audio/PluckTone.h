#pragma once

namespace kelvaro {

// The timbre of a synthesised string: how bright the pluck is, where along
// the string it is plucked and how long the string rings.
struct PluckTone {
    float brightness;    // 0 dark .. 1 bright
    float pickPosition;  // fraction of the string length from the bridge
    float sustainFactor; // scales the ring time of every string
};

} // namespace kelvaro
