// The pixel model of the picture stacks: writes keep opaque pictures
// opaque, and the sharp 2x copies follow every change made at 1x, so a
// sharp screen shows what the 1x pixels hold.
#include "views/PictureList.h"

#include "views/UiScale.h"

#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

QImage filled(QSize size, QRgb pixel) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

// Each 1x pixel equals the 2 x 2 block it became in the sharp copy.
void expectInStep(const PictureList& list, int index) {
    const QImage& sharp = list.sharpPicture(index);
    ASSERT_FALSE(sharp.isNull());
    const QSize size = list.size(index);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                ASSERT_EQ(sharp.pixel(2 * x + d.x(), 2 * y + d.y()), list.pixel(index, x, y))
                    << x << "," << y;
            }
        }
    }
}

class PictureListTest : public ::testing::Test {
protected:
    void SetUp() override {
        opaque = list.add(filled({6, 4}, qRgb(255, 255, 255)), false,
                          filled({12, 8}, qRgb(255, 255, 255)));
        masked = list.add(filled({6, 4}, qRgba(255, 255, 255, 0)), true,
                          filled({12, 8}, qRgba(255, 255, 255, 0)));
    }
    PictureList list;
    int opaque = 0;
    int masked = 0;
};

TEST_F(PictureListTest, SharpCopyIsKeptOnlyAtTwiceTheSize) {
    EXPECT_EQ(list.sharpPicture(opaque).devicePixelRatio(), 2.0);
    EXPECT_EQ(list.picture(opaque).devicePixelRatio(), 1.0);
    const int odd = list.add(filled({6, 4}, 0), true, filled({11, 8}, 0));
    EXPECT_TRUE(list.sharpPicture(odd).isNull());
    const int none = list.add(filled({6, 4}, 0), true);
    EXPECT_TRUE(list.sharpPicture(none).isNull());
}

TEST_F(PictureListTest, OpaquePicturesStayFullyOpaque) {
    // Given without opacity, written without opacity: still opaque.
    const int ground = list.add(filled({3, 3}, qRgba(0, 0, 255, 0)), false);
    EXPECT_EQ(list.pixel(ground, 1, 1), qRgb(0, 0, 255));
    const QRgb transparentAmber = qRgba(192, 107, 1, 0);
    list.setPixel(opaque, 0, 0, transparentAmber);
    EXPECT_EQ(list.pixel(opaque, 0, 0), qRgb(192, 107, 1));
    list.invertColours(opaque);
    EXPECT_EQ(list.pixel(opaque, 0, 0), qRgb(63, 148, 254));
    expectInStep(list, opaque);
    // A masked picture keeps the opacity it is given.
    list.setPixel(masked, 2, 1, qRgba(10, 20, 30, 40));
    EXPECT_EQ(list.pixel(masked, 2, 1), qRgba(10, 20, 30, 40));
    list.invertColours(masked);
    EXPECT_EQ(list.pixel(masked, 2, 1), qRgba(245, 235, 225, 40));
    expectInStep(list, masked);
}

TEST_F(PictureListTest, PixelWritesAndInversionReachTheCopy) {
    for (int x = 0; x < 6; ++x)
        list.setPixel(opaque, x, 0, qRgb(192, 107, 1));
    list.setPixel(opaque, 5, 3, qRgb(1, 2, 3));
    list.setPixel(opaque, 6, 0, qRgb(192, 107, 1)); // outside: neither picture is written
    expectInStep(list, opaque);
    list.invertColours(opaque);
    EXPECT_EQ(list.pixel(opaque, 2, 2), qRgb(0, 0, 0));
    expectInStep(list, opaque);
}

// What a layer painted before it kept a scaled copy: the picture drawn
// smoothly at the size shown.
QImage drawnScaled(const PictureList& list, int index, double scale) {
    const QImage& shown = list.shownPicture(index, scale, 1.0);
    const QSize pixels(UiScale::length(list.size(index).width(), scale),
                       UiScale::length(list.size(index).height(), scale));
    QImage out(pixels, QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), shown.convertToFormat(QImage::Format_RGB32),
                QRectF(shown.rect()));
    return out;
}

// The kept copy is the picture as it is now, whatever changed it since the
// copy was made, and a masked picture keeps none.
TEST_F(PictureListTest, ScaledCopyFollowsEveryChange) {
    QImage detailed(12, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            detailed.setPixel(x, y, qRgb(x * 20, y * 30, 90));
    const struct {
        const char* name;
        std::function<void(PictureList&, int)> change;
    } changes[] = {
        {"nothing", [](PictureList&, int) {}},
        {"a pixel", [](PictureList& l, int i) { l.setPixel(i, 2, 1, qRgb(255, 0, 0)); }},
        {"inverted", [](PictureList& l, int i) { l.invertColours(i); }},
        {"a new sharp copy", [&](PictureList& l, int i) { l.setSharpPicture(i, detailed); }},
        {"no sharp copy", [](PictureList& l, int i) { l.setSharpPicture(i, {}); }},
    };
    for (const double scale : {1.5, 2.4, 3.0}) {
        for (const auto& c : changes) {
            SCOPED_TRACE(scale);
            SCOPED_TRACE(c.name);
            PictureList pictures;
            const int index = pictures.add(filled({6, 4}, qRgb(40, 50, 60)), false,
                                           filled({12, 8}, qRgb(200, 100, 0)));
            ASSERT_FALSE(pictures.scaledCopy(index, scale, 1.0).isNull()); // made and kept
            c.change(pictures, index);
            const QImage& kept = pictures.scaledCopy(index, scale, 1.0);
            EXPECT_EQ(kept.size(), QSize(UiScale::length(6, scale), UiScale::length(4, scale)));
            EXPECT_EQ(kept, drawnScaled(pictures, index, scale));
        }
    }
    // A pending picture gets its pixels: the copy is made from them.
    const int pending = list.addPending({6, 4}, false);
    EXPECT_TRUE(list.scaledCopy(pending, 1.5, 1.0).isNull());
    list.fill(pending, filled({6, 4}, qRgb(1, 2, 3)));
    EXPECT_EQ(list.scaledCopy(pending, 1.5, 1.0).pixel(4, 3), qRgb(1, 2, 3));
    EXPECT_TRUE(list.scaledCopy(masked, 1.5, 1.0).isNull());
    // A copy beyond 2 MiB is not kept (the staff on a 4K screen): 1.35 MiB
    // at 2x, 3 MiB at 2x on a screen of ratio 1.5.
    const int large = list.add(filled({415, 213}, qRgb(7, 8, 9)), false);
    EXPECT_FALSE(list.scaledCopy(large, 2.0, 1.0).isNull());
    EXPECT_TRUE(list.scaledCopy(large, 2.0, 1.5).isNull());
}

} // namespace
