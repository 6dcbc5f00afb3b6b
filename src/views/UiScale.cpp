/*
 * Converts places and sizes between design and client pixels, and fits pictures to a screen. The
 * factor from ofClient is handed to the other functions, which keep no state. Lengths and points
 * round to the nearest pixel, and rectangles are built from two rounded points.
 */
#include "views/UiScale.h"

#include "model/DesignSize.h"
#include "views/ArtLoader.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::UiScale {

double ofClient(QSize client) {
    const double across = double(client.width()) / DesignSize::Width;
    const double down = double(client.height()) / DesignSize::Height;
    // The smaller factor wins: 1200 x 1000 gives 1.5 across and 2 down, so 1.5.
    return std::max(1.0, std::min(across, down));
}

int length(int design, double scale) {
    return static_cast<int>(std::lround(design * scale));
}

QPoint point(QPoint design, double scale) {
    return {length(design.x(), scale), length(design.y(), scale)};
}

QSize size(QSize design, double scale) {
    return {length(design.width(), scale), length(design.height(), scale)};
}

QRect rect(const QRect& design, double scale) {
    const QPoint topLeft = point(design.topLeft(), scale);
    // At 1.25, a left edge of 2 and a width of 2 end at 5; the left edge rounds to 3, leaving a
    // width of 2, where rounding the width alone would give 3 and overlap a neighbour starting at
    // 4.
    const QPoint end = point(design.topLeft() + QPoint(design.width(), design.height()), scale);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint toDesign(QPoint pixel, double scale) {
    // Floor, unlike a bare cast, keeps pixel -1 outside the design: at 1.5 it gives -1, not 0.
    return {static_cast<int>(std::floor((pixel.x() + 0.5) / scale)),
            static_cast<int>(std::floor((pixel.y() + 0.5) / scale))};
}

QImage scaledPicture(const QImage& picture, QSize design, double scale, qreal ratio) {
    if (picture.isNull() || design.isEmpty())
        return {};
    const QSize pixels(std::max(1, length(design.width(), scale * ratio)),
                       std::max(1, length(design.height(), scale * ratio)));
    QImage scaled = picture.size() == pixels
                        ? picture
                        : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

int detailFor(double scale, qreal ratio) {
    return artDetailFor(scale * ratio);
}

} // namespace kelvaro::UiScale
