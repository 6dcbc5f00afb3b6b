#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace kelvaro::testing {

// How two pictures of a text differ: the largest step in one colour channel
// of one pixel, how many pixels differ by more than rounding, and where
// each picture has ink (is not black). Only the area both cover is compared.
struct ImageDifference {
    int largest = 0;
    int pixels = 0;
    QRect inkA, inkB;
};

inline ImageDifference compareImages(const QImage& a, const QImage& b) {
    ImageDifference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < std::min(x.height(), y.height()); ++row)
        for (int col = 0; col < std::min(x.width(), y.width()); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int diff = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.largest = std::max(d.largest, diff);
            d.pixels += diff > 2;
            if ((p & 0xFFFFFF) != 0)
                d.inkA |= QRect(col, row, 1, 1);
            if ((q & 0xFFFFFF) != 0)
                d.inkB |= QRect(col, row, 1, 1);
        }
    return d;
}

} // namespace kelvaro::testing
