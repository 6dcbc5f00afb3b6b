#include "UiScale.h"

#include "DesignSize.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::UiScale {

double ofClient(QSize client) {
    const double across = double(client.width()) / DesignSize::Width;
    const double down = double(client.height()) / DesignSize::Height;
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
    const QPoint end = point(design.topLeft() + QPoint(design.width(), design.height()), scale);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint toDesign(QPoint pixel, double scale) {
    return {static_cast<int>(std::floor((pixel.x() + 0.5) / scale)),
            static_cast<int>(std::floor((pixel.y() + 0.5) / scale))};
}

QImage scaledPicture(const QImage& plain, const QImage& sharp, double scale, qreal ratio) {
    const QImage& source = !sharp.isNull() && wantsSharp(scale, ratio) ? sharp : plain;
    if (source.isNull())
        return {};
    const QSize design = plain.isNull() ? sharp.size() / 2 : plain.size();
    const QSize pixels(std::max(1, length(design.width(), scale * ratio)),
                       std::max(1, length(design.height(), scale * ratio)));
    QImage scaled = source.size() == pixels
                        ? source
                        : source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace kelvaro::UiScale
