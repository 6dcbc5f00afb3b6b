/*
 * Renders each mark into its own image at device resolution, then copies those images on repaint.
 * make() replaces the whole set and records the ratio, by which paint() and area() divide to get
 * back to logical pixels.
 */
#include "views/FretMarkLayer.h"

#include <QPainter>

#include <cmath>

namespace kelvaro {

void FretMarkLayer::clear() {
    m_sprites.clear();
    m_made = false;
}

void FretMarkLayer::make(const std::vector<FretboardOverlay::FretMark>& marks, qreal ratio) {
    m_sprites.clear();
    m_sprites.reserve(marks.size());
    m_ratio = ratio;
    // QRect's corner points are inclusive: at ratio 2, edges 10.2 and 14.6 become pixels 20 to 30,
    // 11 wide.
    for (const FretboardOverlay::FretMark& mark : marks) {
        // Whole device pixels, so that the picture is copied as it is.
        const QRect device(QPoint(int(std::floor(mark.bounds.left() * ratio)),
                                  int(std::floor(mark.bounds.top() * ratio))),
                           QPoint(int(std::ceil(mark.bounds.right() * ratio)),
                                  int(std::ceil(mark.bounds.bottom() * ratio))));
        if (device.isEmpty())
            continue;
        QImage pixels(device.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        pixels.fill(Qt::transparent);
        {
            QPainter p(&pixels);
            // As the widget's painter would place it, shifted by whole pixels.
            p.setTransform(QTransform(ratio, 0, 0, ratio, -device.left(), -device.top()));
            FretboardOverlay::paintFretMark(p, mark);
        }
        // Set only after painting, because a painter opened on an image with a ratio would apply
        // it on top of the transform.
        pixels.setDevicePixelRatio(ratio);
        m_sprites.push_back({device.topLeft(), std::move(pixels)});
    }
    // Set even when there are no marks, so an empty layer isn't taken for one still to be made.
    m_made = true;
}

void FretMarkLayer::paint(QPainter& p, const QRect& repainted) const {
    const QRectF area(repainted);
    for (const Sprite& s : m_sprites) {
        const QRectF shown(s.at.x() / m_ratio, s.at.y() / m_ratio, s.pixels.width() / m_ratio,
                           s.pixels.height() / m_ratio);
        if (shown.intersects(area))
            p.drawImage(shown, s.pixels);
    }
}

QRect FretMarkLayer::area() const {
    QRect device;
    for (const Sprite& s : m_sprites)
        device |= QRect(s.at, s.pixels.size());
    // Rounded outwards, so a span from 2.5 to 5 is covered from 2.
    return QRectF(device.left() / m_ratio, device.top() / m_ratio, device.width() / m_ratio,
                  device.height() / m_ratio)
        .toAlignedRect();
}

qsizetype FretMarkLayer::pixelBytes() const {
    qsizetype bytes = 0;
    for (const Sprite& s : m_sprites)
        bytes += s.pixels.sizeInBytes();
    return bytes;
}

} // namespace kelvaro
