// Which variant of a picture a ratio of device pixels per logical pixel
// loads (1x, 2x or 3x), that the panels a large window shows have their 3x
// pictures, and that a picture list keeps a 3x copy in step with its 1x
// pixels.
#include "model/NoteNames.h"
#include "views/ArtLoader.h"
#include "views/NotesCircle.h"
#include "views/PictureList.h"

#include <gtest/gtest.h>

#include <string>

using namespace kelvaro;

namespace {

TEST(ArtDetailTest, RatioChoosesTheSmallestVariantWithThePixels) {
    const struct {
        qreal ratio;
        int detail;
    } cases[] = {
        {0.5, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2}, {2.0, 2}, {2.01, 3}, {2.4, 3}, {3.0, 3}, {4.8, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(artDetailFor(c.ratio), c.detail);
    }
}

TEST(ArtDetailTest, RatioLoadsTheFileOfThatDetailOrTheNextSmaller) {
    const struct {
        const char* path;
        qreal ratio;
        QSize pixels;
        qreal pictureRatio;
    } cases[] = {
        {":/art/staff/0.png", 1.0, {287, 206}, 1.0},
        {":/art/staff/0.png", 1.5, {574, 412}, 2.0},
        {":/art/staff/0.png", 2.0, {574, 412}, 2.0},
        {":/art/staff/0.png", 2.4, {861, 618}, 3.0},
        {":/art/staff/0.png", 3.0, {861, 618}, 3.0},
        {":/art/staff/0.png", 4.8, {861, 618}, 3.0}, // the finest there is, scaled up
        {":/art/circle/e-hover.png", 2.4, {75, 75}, 3.0},
        {":/art/chrome/start.png", 2.4, {252, 105}, 3.0},
        // Drawn at 2x only: the 2x picture, not the 1x one.
        {":/art/chrome/logo.png", 2.4, {430, 80}, 2.0},
        // Drawn at 1x only.
        {":/art/icons/hicolor/16x16/apps/org.kelvaro.Kelvaro.png", 3.0, {16, 16}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.ratio));
        const QImage picture = loadArtImage(QString::fromLatin1(c.path), c.ratio);
        EXPECT_EQ(picture.size(), c.pixels);
        EXPECT_EQ(picture.devicePixelRatio(), c.pictureRatio);
    }
}

TEST(ArtDetailTest, DetailPathNamesEachVariant) {
    EXPECT_EQ(detailArtPath(QStringLiteral(":/art/staff/12.png"), 3),
              QStringLiteral(":/art/staff/12@3x.png"));
    EXPECT_EQ(detailArtPath(QStringLiteral(":/art/circle/cs-hover.png"), 2),
              QStringLiteral(":/art/circle/cs-hover@2x.png"));
}

// Every picture the staff, the circle (each style of names, normal and
// glowing), the Start button and the pre-drawn texts are made of exists at
// 3x, of three times its 1x size.
TEST(ArtDetailTest, PanelsShownLargeHaveTheirFinestPictures) {
    QStringList paths;
    for (int i = 0; i <= 12; ++i)
        paths << QStringLiteral(":/art/staff/%1.png").arg(i);
    paths << QStringLiteral(":/art/circle/background.png");
    for (const NoteNameStyle style :
         {NoteNameStyle::English, NoteNameStyle::German, NoteNameStyle::Solfege})
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
            for (const bool hover : {false, true})
                paths << NotesCircle::faceArt(pitchClass, style, hover);
    paths << QStringLiteral(":/art/chrome/start.png") << QStringLiteral(":/art/chrome/stop.png")
          << QStringLiteral(":/art/text/statistics-glyphs.png")
          << QStringLiteral(":/art/text/statistics-0.png")
          << QStringLiteral(":/art/text/verdict-0.png") << QStringLiteral(":/art/text/link-0.png");
    for (const QString& path : std::as_const(paths)) {
        SCOPED_TRACE(path.toStdString());
        const QImage plain = loadArtImage(path, 1);
        const QImage finest = loadArtImage(path, 3);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(finest.devicePixelRatio(), 3.0);
        EXPECT_EQ(finest.size(), plain.size() * 3);
    }
}

QImage filled(QSize size, QRgb pixel) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

TEST(ArtDetailTest, PictureListKeepsAThreeTimesCopyInStep) {
    PictureList list;
    const int index =
        list.add(filled({5, 4}, qRgb(255, 255, 255)), false, filled({10, 8}, qRgb(255, 255, 255)));
    ASSERT_EQ(list.sharpDetail(index), 2);
    // A 3x copy made from the same drawing, then changed at 1x.
    list.setSharpPicture(index, filled({15, 12}, qRgb(255, 255, 255)));
    ASSERT_EQ(list.sharpDetail(index), 3);
    list.setPixel(index, 1, 1, qRgb(200, 0, 0));
    EXPECT_EQ(list.sharpPicture(index).devicePixelRatio(), 3.0);
    list.setPixel(index, 4, 3, qRgba(0, 0, 200, 0)); // opaque picture: stays opaque
    list.invertColours(index);
    const QImage& sharp = list.sharpPicture(index);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 15; ++x)
            ASSERT_EQ(sharp.pixel(x, y), list.pixel(index, x / 3, y / 3)) << x << "," << y;
    EXPECT_EQ(list.pixel(index, 4, 3), qRgb(255, 255, 55));

    const struct {
        const char* name;
        QSize size;
    } cases[] = {{"four times", {20, 16}}, {"uneven", {15, 11}}, {"none", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.setSharpPicture(index, c.size.isEmpty() ? QImage() : filled(c.size, 0));
        EXPECT_EQ(list.sharpDetail(index), 1);
        EXPECT_TRUE(list.sharpPicture(index).isNull());
        EXPECT_EQ(&list.shownPicture(index, 2.4, 1.0), &list.picture(index));
    }
}

// Above 1x the picture shown comes from the 3x copy, at the design size
// from the 1x picture; a copy of other detail (here told apart by its
// colour) shows which is read.
TEST(ArtDetailTest, ShownPictureIsTheCopyWithThePixelsForItsScale) {
    const QRgb plain = qRgb(255, 255, 255), fine = qRgb(0, 128, 0);
    PictureList list;
    const int index = list.add(filled({5, 4}, plain), false, filled({15, 12}, fine));
    const struct {
        double scale;
        qreal ratio;
        QRgb colour;
    } cases[] = {
        {1.0, 1.0, plain}, {2.4, 1.0, fine}, {1.5, 1.0, fine}, {1.2, 2.0, fine}, {3.0, 1.0, fine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " x " + std::to_string(c.ratio));
        EXPECT_EQ(list.shownPicture(index, c.scale, c.ratio).pixel(2, 2), c.colour);
    }
}

} // namespace
