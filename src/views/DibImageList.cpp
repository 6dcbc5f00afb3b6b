/*
 * Stores each picture as editable 32-bit pixels, with an optional copy at twice the size and a
 * display form built on demand. Edits drop the display form; they repeat the change in the larger
 * copy, or drop that too when the change cannot be known.
 */
#include "DibImageList.h"

namespace kelvaro {

namespace {
constexpr int SharpScale = 2;

// Expects 32-bit pixels. The fourth byte is kept: 0x80102030 becomes 0x80EFDFCF.
void invertRows(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}
} // namespace

int DibImageList::add(const QImage& picture, bool masked, const QImage& sharp) {
    Entry entry;
    entry.image = picture.convertToFormat(QImage::Format_ARGB32);
    entry.image.setDevicePixelRatio(1);
    entry.masked = masked;
    // A sharp copy of any other size is left out: a 100 x 40 picture needs exactly 200 x 80.
    if (!sharp.isNull() && sharp.size() == entry.image.size() * SharpScale) {
        entry.sharp = sharp.convertToFormat(QImage::Format_ARGB32);
        entry.sharp.setDevicePixelRatio(SharpScale);
    }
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
    // One pixel covers a 2 x 2 block in the sharp copy: (3, 5) fills columns 6 and 7 of rows 10
    // and 11.
    for (int dy = 0; dy < SharpScale && !e.sharp.isNull(); ++dy) {
        auto* row = reinterpret_cast<QRgb*>(e.sharp.scanLine(y * SharpScale + dy));
        for (int dx = 0; dx < SharpScale; ++dx)
            row[x * SharpScale + dx] = value;
    }
}

// The caller writes through the pointer unseen, so both copies are dropped beforehand. Finish
// writing before asking for displayImage(), or it caches the old pixels. y must be a row of the
// picture.
QRgb* DibImageList::scanLine(int index, int y) {
    Entry& e = entry(index);
    e.display = QImage();
    e.sharp = QImage();
    return reinterpret_cast<QRgb*>(e.image.scanLine(y));
}

void DibImageList::invertColours(int index) {
    Entry& e = entry(index);
    e.display = QImage();
    invertRows(e.image);
    if (!e.sharp.isNull())
        invertRows(e.sharp);
}

const QImage& DibImageList::displayImage(int index) const {
    const Entry& e = m_pictures.at(static_cast<size_t>(index));
    if (e.display.isNull()) {
        if (e.masked) {
            e.display = e.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            // Qt reads the fourth byte of RGB32 pixels too, so make it 255.
            QImage opaque = e.image.copy();
            // This works on a copy, so pixel() still returns the fourth byte as stored.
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

// The colour's own alpha is dropped: opaque red becomes 0x00FF0000, which is fully transparent in
// a masked picture.
QRgb DibImageList::ColorToPixel(const QColor& colour) {
    return qRgba(colour.red(), colour.green(), colour.blue(), 0);
}

} // namespace kelvaro
