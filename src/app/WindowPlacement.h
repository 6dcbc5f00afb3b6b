#pragma once

#include <QRect>

namespace kelvaro {

// Where a window opens: in the middle of the screen's free area, and never
// beyond it. A screen too small for the window gets a window as large as
// the area, its top-left corner at the area's, so that the title bar and
// its buttons can always be reached.
class WindowPlacement {
public:
    static QRect place(const QRect& available, const QSize& size);
    // Where a second window opens next to its owner, top edges level: to
    // the owner's right, else to its left, else (no room on either side)
    // centred over it; never beyond the free area.
    static QRect beside(const QRect& owner, const QSize& size, const QRect& available);
};

} // namespace kelvaro
