#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>

#include <vector>

class QPainter;

namespace kelvaro {

// An opaque picture as large as a window, kept as square tiles of device
// pixels: a tile of a single colour (the black around the neck, behind the
// staff and the panel) is kept as that colour alone, and a tile whose
// every pixel is too dark to tell from black as black. A maximised board thus
// holds little more than its wood and strings, and a repaint copies only
// the tiles it touches, pixel for pixel, so nothing is lost or blurred.
class TiledImage {
public:
    static constexpr int TileSize = 64;

    // Whether a tile too dark to tell from black is kept as black: the
    // decoded photograph's black has faint noise no screen shows, while a
    // picture stored as bare pixels is kept as it is.
    enum class Darkness { ToBlack, AsItIs };

    TiledImage() = default;
    // The image's pixels, read as opaque; its device pixel ratio is kept.
    explicit TiledImage(const QImage& image, Darkness darkness = Darkness::ToBlack);

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; } // in device pixels
    qreal devicePixelRatio() const { return m_ratio; }
    // The bytes of pixels held, the single colours' aside.
    qsizetype pixelBytes() const;
    // The colour of the pixel at a device position; black outside.
    QRgb pixel(int x, int y) const;

    // Left and right swapped, as for a left-handed player.
    TiledImage mirrored() const;
    // The tiles that meet a rectangle of the painter's logical pixels,
    // painted at the origin as the image at its device pixel ratio.
    void paint(QPainter& p, const QRect& logicalArea) const;
    // The same for each rectangle of a region, such as a repaint's whose
    // opaque widgets in front are left out: each is painted clipped to
    // itself, so that every tile is copied straight into the window, where
    // under the region's clip Qt would blend it pixel by pixel.
    void paint(QPainter& p, const QRegion& logicalRegion) const;

private:
    struct Tile {
        QRect rect; // device pixels
        QRgb colour = 0;
        QImage pixels; // null when the tile is all one colour
    };
    const Tile* tileAt(int x, int y) const;
    const Tile& tile(int row, int column) const {
        return m_tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
                       static_cast<std::size_t>(column)];
    }

    QSize m_size;
    qreal m_ratio = 1.0;
    int m_columns = 0;
    std::vector<Tile> m_tiles; // row by row, left to right
};

} // namespace kelvaro
