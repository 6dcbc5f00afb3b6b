#include "PictureList.h"

#include "UiScale.h"

namespace kelvaro {

namespace {
constexpr int SharpScale = 2;
constexpr QRgb OpaqueBits = 0xFF000000u;

// A picture without an alpha channel converts to opaque pixels already.
QImage storedCopy(const QImage& picture, bool masked) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (!masked && picture.hasAlphaChannel()) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] |= OpaqueBits;
        }
    }
    return image;
}

} // namespace

int PictureList::add(const QImage& picture, bool masked, const QImage& sharp) {
    Entry entry;
    entry.image = storedCopy(picture, masked);
    entry.image.setDevicePixelRatio(1);
    entry.masked = masked;
    if (!sharp.isNull() && sharp.size() == entry.image.size() * SharpScale) {
        entry.sharp = storedCopy(sharp, masked);
        entry.sharp.setDevicePixelRatio(SharpScale);
    }
    m_pictures.push_back(std::move(entry));
    return count() - 1;
}

QRgb PictureList::pixel(int index, int x, int y) const {
    const QImage& image = picture(index);
    if (!image.valid(x, y))
        return 0;
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

void PictureList::setPixel(int index, int x, int y, QRgb value) {
    Entry& e = at(index);
    if (!e.image.valid(x, y))
        return;
    if (!e.masked)
        value |= OpaqueBits;
    reinterpret_cast<QRgb*>(e.image.scanLine(y))[x] = value;
    e.scaledFor = 0;
    for (int dy = 0; dy < SharpScale && !e.sharp.isNull(); ++dy) {
        auto* row = reinterpret_cast<QRgb*>(e.sharp.scanLine(y * SharpScale + dy));
        for (int dx = 0; dx < SharpScale; ++dx)
            row[x * SharpScale + dx] = value;
    }
}

void PictureList::invertColours(int index) {
    Entry& e = at(index);
    e.image.invertPixels(QImage::InvertRgb);
    e.scaledFor = 0;
    if (!e.sharp.isNull())
        e.sharp.invertPixels(QImage::InvertRgb);
}

const QImage& PictureList::scaledPicture(int index, double scale, qreal ratio) const {
    const Entry& e = at(index);
    const double wanted = scale * ratio;
    if (e.scaledFor != wanted || e.scaled.devicePixelRatio() != ratio) {
        e.scaled = UiScale::scaledPicture(e.image, e.sharp, scale, ratio);
        e.scaledFor = wanted;
    }
    return e.scaled;
}

} // namespace kelvaro
