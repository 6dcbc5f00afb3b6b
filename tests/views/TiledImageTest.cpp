#include "views/TiledImage.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

constexpr int T = TiledImage::TileSize;

// Black with a gradient patch across a tile corner and a flat grey square
// in a tile of its own: a width and height off the tile grid, so the last
// column and row are narrow.
QImage board(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = T - 10; y < T + 10; ++y)
        for (int x = T - 20; x < T + 5; ++x)
            image.setPixel(x, y, qRgb(x, y, (x + y) & 0xff));
    for (int y = 0; y < T; ++y)
        for (int x = 2 * T; x < 3 * T && x < width; ++x)
            image.setPixel(x, y, qRgb(90, 90, 90));
    return image;
}

// What the tiles paint over a magenta ground, in device pixels.
QImage painted(const TiledImage& tiles, const QRect& logicalArea) {
    QImage out(tiles.size(), QImage::Format_RGB32);
    out.fill(Qt::magenta);
    out.setDevicePixelRatio(tiles.devicePixelRatio());
    QPainter p(&out);
    tiles.paint(p, logicalArea);
    p.end();
    out.setDevicePixelRatio(1);
    return out;
}

} // namespace

// Painted whole, the tiles give back every pixel, at any ratio, whatever
// they keep as a colour alone; and they keep pixels only for the tiles
// that are not of one colour. The stored pictures are three bytes a pixel,
// converted tile by tile.
TEST(TiledImageTest, PaintsBackEveryPixelAndKeepsOnlyTilesOfMoreThanOneColour) {
    const struct {
        int width, height;
        qreal ratio;
    } cases[] = {{3 * T + 7, 2 * T + 3, 1.0}, {2 * T + 40, T + 20, 2.0}, {3 * T, 2 * T, 1.5}};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.ratio);
            SCOPED_TRACE(format);
            const QImage expected = board(c.width, c.height);
            QImage source = expected.convertToFormat(format);
            source.setDevicePixelRatio(c.ratio);
            const TiledImage tiles(source);
            EXPECT_EQ(tiles.size(), source.size());
            EXPECT_EQ(tiles.devicePixelRatio(), c.ratio);
            const QRect all(0, 0, int(std::ceil(c.width / c.ratio)),
                            int(std::ceil(c.height / c.ratio)));
            EXPECT_EQ(painted(tiles, all), expected);
            // The patch's four tiles, the lower two as tall as the last row;
            // black and the grey square are colours.
            EXPECT_EQ(tiles.pixelBytes(), 2 * T * (T + std::min(T, c.height - T)) * 4);
        }
    QImage black(T * 2, T, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(TiledImage(black).pixelBytes(), 0);
}

// An update paints the tiles it meets and leaves the rest of the window.
TEST(TiledImageTest, PaintsOnlyTheTilesAnAreaMeets) {
    const QImage source = board(3 * T + 7, 2 * T + 3);
    const QImage out = painted(TiledImage(source), QRect(T + 2, T + 2, 4, 4));
    EXPECT_EQ(out.pixel(T + 3, T + 3), source.pixel(T + 3, T + 3));
    EXPECT_EQ(out.pixel(2 * T - 1, 2 * T - 1), source.pixel(2 * T - 1, 2 * T - 1));
    EXPECT_EQ(out.pixel(T - 5, T - 5), qRgb(255, 0, 255));
    EXPECT_EQ(out.pixel(2 * T + 1, T + 1), qRgb(255, 0, 255));
}

// A repaint's region of several rectangles (the board around the panels in
// front of it) gets exactly its own pixels, across tile edges and at a
// ratio, and nothing outside it is painted.
TEST(TiledImageTest, PaintsEachRectangleOfARegion) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage source = board(4 * T, 3 * T);
        source.setDevicePixelRatio(ratio);
        const TiledImage tiles(source);
        // Logical pixels: an L around a hole, and a strip apart from it.
        QRegion region(QRect(0, 0, int(2 * T / ratio), int(T / ratio)));
        region += QRect(0, int(T / ratio), int(T / 2 / ratio), int(T / ratio));
        region += QRect(int(3 * T / ratio), int(T / 2 / ratio), 5, int(2 * T / ratio));
        ASSERT_GT(region.rectCount(), 1);
        QImage out(tiles.size(), QImage::Format_RGB32);
        out.fill(Qt::magenta);
        out.setDevicePixelRatio(ratio);
        QPainter p(&out);
        tiles.paint(p, region);
        p.end();
        out.setDevicePixelRatio(1);
        source.setDevicePixelRatio(1);
        QRegion device;
        for (const QRect& r : region)
            device += QRect(r.topLeft() * ratio, r.size() * ratio);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                ASSERT_EQ(out.pixel(x, y),
                          device.contains(QPoint(x, y)) ? source.pixel(x, y) : qRgb(255, 0, 255))
                    << x << "," << y;
    }
}

// Mirrored on a width off the tile grid, the tiles show the mirrored
// picture, through paint and pixel alike.
TEST(TiledImageTest, MirroredShowsTheMirroredPicture) {
    const QImage source = board(3 * T + 7, 2 * T + 3);
    const QImage expected = source.mirrored(true, false);
    const TiledImage mirrored = TiledImage(source).mirrored();
    EXPECT_EQ(painted(mirrored, source.rect()), expected);
    for (const QPoint at : {QPoint(0, 0), QPoint(3 * T + 6, 2 * T + 2), QPoint(2 * T + 20, T + 3)})
        EXPECT_EQ(mirrored.pixel(at.x(), at.y()), expected.pixel(at)) << at.x() << "," << at.y();
}

// A photograph's black carries faint noise: a tile no screen tells from
// black is black, one a shade lighter keeps its pixels.
TEST(TiledImageTest, TilesTooDarkToSeeAreBlack) {
    const struct {
        int level;
        bool kept;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        QImage noisy(T, T, QImage::Format_RGB32);
        noisy.fill(qRgb(1, 0, 2));
        noisy.setPixel(10, 10, qRgb(c.level, 0, 0));
        const TiledImage tiles(noisy);
        EXPECT_EQ(tiles.pixelBytes() > 0, c.kept);
        EXPECT_EQ(tiles.pixel(10, 10), c.kept ? qRgb(c.level, 0, 0) : qRgb(0, 0, 0));
        // A picture stored as bare pixels keeps every one of them.
        const TiledImage exact(noisy.convertToFormat(QImage::Format_RGB888),
                               TiledImage::Darkness::AsItIs);
        EXPECT_EQ(exact.pixel(10, 10), qRgb(c.level, 0, 0));
        EXPECT_EQ(exact.pixel(11, 10), qRgb(1, 0, 2));
    }
}
