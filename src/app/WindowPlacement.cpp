/*
 * Computes window rectangles from the given geometry alone, touching no window. Both functions
 * first shrink the size to the free area.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

namespace kelvaro {

// Equal margins left and right, top and bottom (QRect::center() would sit
// one pixel up and left of the middle of an even-sized area).
QRect WindowPlacement::place(const QRect& available, const QSize& size) {
    const QSize fitted = size.boundedTo(available.size());
    return {available.left() + (available.width() - fitted.width()) / 2,
            available.top() + (available.height() - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

QRect WindowPlacement::beside(const QRect& owner, const QSize& size, const QRect& available) {
    constexpr int Gap = 8;
    const QSize fitted = size.boundedTo(available.size());
    // Pulls a corner back inside the area. The shrunken size keeps each upper bound at or above
    // its lower one, as std::clamp requires.
    const auto within = [&](QPoint topLeft) {
        const int x = std::clamp(topLeft.x(), available.left(),
                                 available.left() + available.width() - fitted.width());
        const int y = std::clamp(topLeft.y(), available.top(),
                                 available.top() + available.height() - fitted.height());
        return QRect(QPoint(x, y), fitted);
    };
    // With an area 1200 wide from 0 and an owner at 100, 800 wide, a 300 wide window would span
    // 908 to 1208, too far right; on the left it would start at -208, so it is centred at 350.
    const int right = owner.left() + owner.width() + Gap;
    if (right + fitted.width() <= available.left() + available.width())
        return within({right, owner.top()});
    const int left = owner.left() - Gap - fitted.width();
    if (left >= available.left())
        return within({left, owner.top()});
    return within({owner.left() + (owner.width() - fitted.width()) / 2,
                   owner.top() + (owner.height() - fitted.height()) / 2});
}

} // namespace kelvaro
