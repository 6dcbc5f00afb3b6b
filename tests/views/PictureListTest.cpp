// The pixel model of the picture stacks: writes keep opaque pictures
// opaque, and the sharp 2x copies follow every change made at 1x, so a
// sharp screen shows what the 1x pixels hold.
#include "views/PictureList.h"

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

} // namespace
