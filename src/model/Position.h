#pragma once

namespace kelvaro {

// A place on a neck: a string as players number them (1 is the
// highest-sounding one) and a fret (0 is the open string). Which places a
// neck has is the instrument's to say (Instrument::has).
struct Position {
    int string = 0;
    int fret = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace kelvaro
