#include "views/TiledImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
// Whether every pixel of a rectangle of an RGB32 image has one colour.
bool singleColour(const QImage& image, const QRect& r, QRgb& colour) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(r.top())) + r.left();
    colour = *first | 0xff000000u;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x)
            if ((row[x] | 0xff000000u) != colour)
                return false;
    }
    return true;
}
} // namespace

TiledImage::TiledImage(const QImage& image)
    : m_size(image.size()), m_ratio(image.devicePixelRatio()) {
    if (image.isNull())
        return;
    const QImage source = image.format() == QImage::Format_RGB32 ||
                                  image.format() == QImage::Format_ARGB32 ||
                                  image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    m_columns = (m_size.width() + TileSize - 1) / TileSize;
    const int rows = (m_size.height() + TileSize - 1) / TileSize;
    m_tiles.reserve(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            Tile tile;
            tile.rect = QRect(column * TileSize, row * TileSize, TileSize, TileSize)
                            .intersected(QRect(QPoint(0, 0), m_size));
            if (!singleColour(source, tile.rect, tile.colour))
                tile.pixels = source.copy(tile.rect).convertToFormat(QImage::Format_RGB32);
            m_tiles.push_back(std::move(tile));
        }
}

qsizetype TiledImage::pixelBytes() const {
    qsizetype bytes = 0;
    for (const Tile& t : m_tiles)
        bytes += t.pixels.sizeInBytes();
    return bytes;
}

const TiledImage::Tile* TiledImage::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_size.width() || y >= m_size.height())
        return nullptr;
    return &m_tiles[static_cast<std::size_t>((y / TileSize) * m_columns + x / TileSize)];
}

QRgb TiledImage::pixel(int x, int y) const {
    const Tile* t = tileAt(x, y);
    if (t == nullptr)
        return qRgb(0, 0, 0);
    if (t->pixels.isNull())
        return t->colour;
    return t->pixels.pixel(x - t->rect.left(), y - t->rect.top()) | 0xff000000u;
}

// The grid stays anchored at the left edge, so a narrow last column comes
// first once mirrored: the mirror is rebuilt column by column from the
// pixels, each tile put together from the one or two tiles it overlaps.
TiledImage TiledImage::mirrored() const {
    TiledImage out;
    out.m_size = m_size;
    out.m_ratio = m_ratio;
    out.m_columns = m_columns;
    out.m_tiles.reserve(m_tiles.size());
    const int width = m_size.width();
    for (const Tile& place : m_tiles) {
        Tile tile;
        tile.rect = place.rect;
        // The source columns this tile shows, right to left.
        const int from = width - 1 - tile.rect.right();
        const int to = width - 1 - tile.rect.left();
        const Tile* a = tileAt(from, tile.rect.top());
        const Tile* b = tileAt(to, tile.rect.top());
        if (a->pixels.isNull() && b->pixels.isNull() && a->colour == b->colour) {
            tile.colour = a->colour;
        } else {
            QImage pixels(tile.rect.size(), QImage::Format_RGB32);
            for (int y = 0; y < tile.rect.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
                for (int x = 0; x < tile.rect.width(); ++x)
                    row[x] = pixel(to - x, tile.rect.top() + y);
            }
            tile.pixels = std::move(pixels);
        }
        out.m_tiles.push_back(std::move(tile));
    }
    return out;
}

void TiledImage::paint(QPainter& p, const QRect& logicalArea) const {
    if (isNull())
        return;
    const qreal r = m_ratio;
    // The device pixels the area covers, widened to whole pixels.
    const QRect area(
        QPoint(int(std::floor(logicalArea.left() * r)), int(std::floor(logicalArea.top() * r))),
        QPoint(int(std::ceil((logicalArea.right() + 1) * r)) - 1,
               int(std::ceil((logicalArea.bottom() + 1) * r)) - 1));
    const int firstRow = std::max(0, area.top() / TileSize);
    const int lastRow = std::min((m_size.height() - 1) / TileSize, area.bottom() / TileSize);
    const int firstColumn = std::max(0, area.left() / TileSize);
    const int lastColumn = std::min(m_columns - 1, area.right() / TileSize);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Tile& t = m_tiles[static_cast<std::size_t>(row * m_columns + column)];
            const QRectF shown(t.rect.left() / r, t.rect.top() / r, t.rect.width() / r,
                               t.rect.height() / r);
            if (t.pixels.isNull())
                p.fillRect(shown, QColor::fromRgb(t.colour));
            else
                p.drawImage(shown, t.pixels);
        }
}

} // namespace kelvaro
