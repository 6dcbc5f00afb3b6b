#pragma once

namespace kelvaro {

// A place on the fretboard: string 1 (high E) .. 6 (low E) and fret 0 (the
// open string) .. 24.
struct Position {
    static constexpr int Strings = 6;
    static constexpr int Frets = 25;

    int string = 0;
    int fret = 0;

    bool onBoard() const { return string >= 1 && string <= Strings && fret >= 0 && fret < Frets; }
    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace kelvaro
