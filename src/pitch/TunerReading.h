#pragma once

namespace kelvaro {

// What the microphone hears right now, for a tuner display.
struct TunerReading {
    double hz = 0.0;
    int midi = 0;
    double cents = 0.0;
    double clarity = 0.0;
};

} // namespace kelvaro
