#include "DibImageList.h"

namespace kelvaro {

int DibImageList::add(const QImage& picture, bool masked) {
    Entry entry;
    entry.image = picture.convertToFormat(QImage::Format_ARGB32);
    entry.masked = masked;
    m_pictures.push_back(std::move(entry));
    return count() - 1;
}

QRgb DibImageList::pixel(int index, int x, int y) const {
    const QImage& image = picture(index);
    if (!image.valid(x, y))
        return 0;
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

void DibImageList::setPixel(int index, int x, int y, QRgb value) {
    Entry& e = entry(index);
    if (!e.image.valid(x, y))
        return;
    reinterpret_cast<QRgb*>(e.image.scanLine(y))[x] = value;
    e.display = QImage();
}

QRgb* DibImageList::scanLine(int index, int y) {
    Entry& e = entry(index);
    e.display = QImage();
    return reinterpret_cast<QRgb*>(e.image.scanLine(y));
}

const QImage& DibImageList::displayImage(int index) const {
    const Entry& e = m_pictures.at(static_cast<size_t>(index));
    if (e.display.isNull()) {
        if (e.masked) {
            e.display = e.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            // Qt reads the fourth byte of RGB32 pixels too, so make it 255.
            QImage opaque = e.image.copy();
            for (int y = 0; y < opaque.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
                for (int x = 0; x < opaque.width(); ++x)
                    row[x] |= 0xFF000000u;
            }
            e.display = opaque.convertToFormat(QImage::Format_RGB32);
        }
    }
    return e.display;
}

QRgb DibImageList::ColorToPixel(const QColor& colour) {
    return qRgba(colour.red(), colour.green(), colour.blue(), 0);
}

} // namespace kelvaro
