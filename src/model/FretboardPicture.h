#pragma once

#include "model/DesignSize.h"

namespace kelvaro {

// The fretboard pictures the art generator draws for every skin: a large one
// for a maximised window, which also gives the marker ball its scale, and one
// at the design size, stored as bare pixels (rows of RGB888, no header or
// padding) so a window of the usual size shows it without decoding anything.
struct FretboardPicture {
    static constexpr int Width = 2000;
    static constexpr int Height = 1250;
    static constexpr int DesignWidth = DesignSize::Width;
    static constexpr int DesignHeight = DesignSize::Height;
    static constexpr int DesignBytesPerLine = DesignWidth * 3;
};

} // namespace kelvaro
