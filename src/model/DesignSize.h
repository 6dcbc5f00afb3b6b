#pragma once

namespace kelvaro {

// The window's client area is designed at 800 x 500 pixels: every place and
// size written down in the program (the fretboard's rectangle tables, the
// panels, the title bar) is counted in this space.
struct DesignSize {
    static constexpr int Width = 800;
    static constexpr int Height = 500;
};

} // namespace kelvaro
