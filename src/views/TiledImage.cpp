#include "views/TiledImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
// The window's own format: a tile is copied into the backing store as it
// is. Three bytes a pixel would hold a quarter less but doubles the time a
// maximised repaint spends converting.
constexpr QImage::Format TileFormat = QImage::Format_RGB32;

// A channel this dark reads as black: the decoded photograph's black has
// faint noise in it that no screen shows, and keeping it would keep every
// tile around the neck.
constexpr int DarkLimit = 4;

bool dark(QRgb c) {
    return qRed(c) <= DarkLimit && qGreen(c) <= DarkLimit && qBlue(c) <= DarkLimit;
}

// Whether a rectangle of an RGB32 image shows one colour: every pixel the
// same, or all of them black to the eye.
bool singleColour(const QImage& image, const QRect& r, bool darkIsBlack, QRgb& colour) {
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(r.top())) + r.left();
    const QRgb start = *first | 0xff000000u;
    bool same = true;
    bool allDark = darkIsBlack && dark(start);
    for (int y = r.top(); y <= r.bottom() && (same || allDark); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x) {
            const QRgb c = row[x] | 0xff000000u;
            same = same && c == start;
            allDark = allDark && dark(c);
        }
    }
    colour = same ? start : qRgb(0, 0, 0);
    return same || allDark;
}
} // namespace

TiledImage::TiledImage(const QImage& image, Darkness darkness)
    : m_size(image.size()), m_ratio(image.devicePixelRatio()) {
    if (image.isNull())
        return;
    // Another format is converted a tile at a time: a converted copy of the
    // whole picture would add its size to the program's peak for nothing.
    const bool wide = image.format() == QImage::Format_RGB32 ||
                      image.format() == QImage::Format_ARGB32 ||
                      image.format() == QImage::Format_ARGB32_Premultiplied;
    const bool toBlack = darkness == Darkness::ToBlack;
    m_columns = (m_size.width() + TileSize - 1) / TileSize;
    const int rows = (m_size.height() + TileSize - 1) / TileSize;
    m_tiles.reserve(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < m_columns; ++column) {
            Tile tile;
            tile.rect = QRect(column * TileSize, row * TileSize, TileSize, TileSize)
                            .intersected(QRect(QPoint(0, 0), m_size));
            if (wide) {
                if (!singleColour(image, tile.rect, toBlack, tile.colour))
                    tile.pixels = image.copy(tile.rect).convertToFormat(TileFormat);
            } else {
                QImage pixels = image.copy(tile.rect).convertToFormat(TileFormat);
                if (!singleColour(pixels, pixels.rect(), toBlack, tile.colour))
                    tile.pixels = std::move(pixels);
            }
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
    return &tile(y / TileSize, x / TileSize);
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
            tile.pixels = std::move(pixels).convertToFormat(TileFormat);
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
    const auto shown = [r](const QRect& d) {
        return QRectF(d.left() / r, d.top() / r, d.width() / r, d.height() / r);
    };
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Tile& t = tile(row, column);
            if (!t.pixels.isNull()) {
                p.drawImage(shown(t.rect), t.pixels);
                continue;
            }
            // A run of tiles of one colour is one fill.
            QRect run = t.rect;
            while (column < lastColumn) {
                const Tile& next = tile(row, column + 1);
                if (!next.pixels.isNull() || next.colour != t.colour)
                    break;
                run = run.united(next.rect);
                ++column;
            }
            p.fillRect(shown(run), QColor::fromRgb(t.colour));
        }
}

void TiledImage::paint(QPainter& p, const QRegion& logicalRegion) const {
    if (isNull() || logicalRegion.isEmpty())
        return;
    if (logicalRegion.rectCount() == 1) {
        paint(p, logicalRegion.boundingRect());
        return;
    }
    for (const QRect& part : logicalRegion) {
        p.save();
        p.setClipRect(part, Qt::IntersectClip);
        paint(p, part);
        p.restore();
    }
}

} // namespace kelvaro
