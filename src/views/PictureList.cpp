/*
 * Stores pictures as 32-bit pixels, each with an optional sharp copy at a whole multiple of its
 * size and a cached copy scaled for the screen. The scaled copy is built on demand by scaledCopy,
 * and the methods that change pixels clear it. Entries that are not masked are kept fully opaque,
 * which scaledCopy relies on when it reads them as RGB32.
 */
#include "views/PictureList.h"

#include "views/ArtLoader.h"
#include "views/UiScale.h"

#include <QPainter>

#include <algorithm>

namespace kelvaro {

namespace {
// The staff at 1920 x 1200 (1.36 MB) is kept, not at 3840 x 2160.
constexpr qint64 MostScaledCopyBytes = qint64{2} * 1024 * 1024;

constexpr QRgb OpaqueBits = 0xFF000000u;
constexpr int FinestDetail = FinestArtDetail;

// A picture without an alpha channel converts to opaque pixels already.
QImage storedCopy(const QImage& picture, bool masked) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to 255 and the colour bits stay: 0x40112233 becomes 0xFF112233.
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
    entry.size = entry.image.size();
    entry.masked = masked;
    m_pictures.push_back(std::move(entry));
    // Needs the entry in the list already, since the sharp copy's size is checked against the
    // stored image.
    setSharpPicture(count() - 1, sharp);
    return count() - 1;
}

int PictureList::addPending(QSize size, bool masked) {
    Entry entry;
    // Only the size is known until fill brings the pixels; the image stays null, and pixel()
    // returns 0.
    entry.size = size;
    entry.masked = masked;
    m_pictures.push_back(std::move(entry));
    return count() - 1;
}

void PictureList::fill(int index, const QImage& picture) {
    Entry& e = at(index);
    // A picture of another size is ignored and the entry stays as it was. A sharp copy has to be
    // set after fill, because setSharpPicture drops it while the image is null.
    if (picture.size() != e.size)
        return;
    e.image = storedCopy(picture, e.masked);
    e.image.setDevicePixelRatio(1);
    e.scaled = QImage();
}

void PictureList::setSharpPicture(int index, const QImage& sharp) {
    Entry& e = at(index);
    e.sharp = QImage();
    e.detail = 1;
    e.scaled = QImage();
    for (int detail = 2; detail <= FinestDetail && !sharp.isNull(); ++detail) {
        // For a 100 x 40 image, a sharp copy of 200 x 80 is detail 2, while 250 x 100 fits no
        // whole multiple and is dropped.
        if (!e.image.isNull() && sharp.size() == e.image.size() * detail) {
            e.sharp = storedCopy(sharp, e.masked);
            e.sharp.setDevicePixelRatio(detail);
            e.detail = detail;
        }
    }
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
    // Keeps the entry opaque whatever alpha the caller passes.
    if (!e.masked)
        value |= OpaqueBits;
    reinterpret_cast<QRgb*>(e.image.scanLine(y))[x] = value;
    e.scaled = QImage();
    // The sharp copy gets the same value in a block: at detail 2, pixel (3, 5) fills columns 6 to
    // 7 of rows 10 to 11.
    for (int dy = 0; dy < e.detail && !e.sharp.isNull(); ++dy) {
        auto* row = reinterpret_cast<QRgb*>(e.sharp.scanLine(y * e.detail + dy));
        for (int dx = 0; dx < e.detail; ++dx)
            row[x * e.detail + dx] = value;
    }
}

void PictureList::invertColours(int index) {
    Entry& e = at(index);
    // InvertRgb leaves alpha alone, so masks and opaque pixels keep theirs.
    e.image.invertPixels(QImage::InvertRgb);
    e.scaled = QImage();
    if (!e.sharp.isNull())
        e.sharp.invertPixels(QImage::InvertRgb);
}

const QImage& PictureList::shownPicture(int index, double scale, qreal ratio) const {
    const Entry& e = at(index);
    return !e.sharp.isNull() && UiScale::detailFor(scale, ratio) > 1 ? e.sharp : e.image;
}

const QImage& PictureList::scaledCopy(int index, double scale, qreal ratio) const {
    const Entry& e = at(index);
    // A null image tells the caller to scale while painting. It is static because a reference is
    // returned.
    if (e.masked || e.image.isNull()) {
        static const QImage none;
        return none;
    }
    const QSize pixels(std::max(1, UiScale::length(e.size.width(), scale * ratio)),
                       std::max(1, UiScale::length(e.size.height(), scale * ratio)));
    // The ratio is compared too: scale 2 at ratio 1 and scale 1 at ratio 2 need equally many
    // pixels but cover different sizes on the widget.
    if (e.scaled.size() == pixels && e.scaled.devicePixelRatio() == ratio)
        return e.scaled;
    // Released first, so the old copy takes no memory while the new one is made, or when the new
    // one is too large to keep.
    e.scaled = QImage();
    // On a 4K screen the staff's copy would cost 4.4 MB, a memory the
    // window is not allowed; there a repaint scales as it paints.
    if (qint64(pixels.width()) * pixels.height() * 4 > MostScaledCopyBytes) {
        static const QImage none;
        return none;
    }
    const QImage& shown = shownPicture(index, scale, ratio);
    // Every pixel is opaque, which is what RGB32 pixels are: read as such
    // (no copy), it is scaled on the raster engine's fast path, into the
    // format the window's backing store has, as a repaint would scale it.
    const QImage source(shown.constBits(), shown.width(), shown.height(), shown.bytesPerLine(),
                        QImage::Format_RGB32);
    QImage scaled(pixels, QImage::Format_RGB32);
    {
        // The block ends the painter before the image is moved. The ratio is set only afterwards,
        // so the target rectangle here is in device pixels.
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), source, QRectF(source.rect()));
    }
    scaled.setDevicePixelRatio(ratio);
    e.scaled = std::move(scaled);
    return e.scaled;
}

void PictureList::dropScaledCopy(int index) {
    at(index).scaled = QImage();
}

} // namespace kelvaro
