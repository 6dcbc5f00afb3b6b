#include "WindowPlacement.h"

namespace kelvaro {

// Equal margins left and right, top and bottom (QRect::center() would sit
// one pixel up and left of the middle of an even-sized area).
QRect WindowPlacement::place(const QRect& available, const QSize& size) {
    const QSize fitted = size.boundedTo(available.size());
    return {available.left() + (available.width() - fitted.width()) / 2,
            available.top() + (available.height() - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

} // namespace kelvaro
