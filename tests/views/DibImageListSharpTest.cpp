// The sharp 2x copies of the staff's pictures follow the pixel changes made
// at 1x, so a sharp screen shows what the 1x pixel model holds.
#include "DibImageList.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

QImage filled(QSize size, QRgb pixel) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

// Each 1x pixel equals the 2 x 2 block it became in the sharp copy.
void expectInStep(const DibImageList& list, int index) {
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

class DibImageListSharpTest : public ::testing::Test {
protected:
    void SetUp() override {
        index = list.add(filled({6, 4}, qRgb(255, 255, 255)), false,
                         filled({12, 8}, qRgb(255, 255, 255)));
    }
    DibImageList list;
    int index = 0;
};

TEST_F(DibImageListSharpTest, CopyIsKeptOnlyAtTwiceTheSize) {
    EXPECT_EQ(list.sharpPicture(index).devicePixelRatio(), 2.0);
    EXPECT_EQ(list.picture(index).devicePixelRatio(), 1.0);
    const int odd = list.add(filled({6, 4}, 0), true, filled({11, 8}, 0));
    EXPECT_TRUE(list.sharpPicture(odd).isNull());
    const int none = list.add(filled({6, 4}, 0), true);
    EXPECT_TRUE(list.sharpPicture(none).isNull());
}

TEST_F(DibImageListSharpTest, PixelWritesAndInversionReachTheCopy) {
    const QRgb amber = DibImageList::ColorToPixel(QColor(192, 107, 1));
    for (int x = 0; x < 6; ++x)
        list.setPixel(index, x, 0, amber);
    list.setPixel(index, 5, 3, qRgba(1, 2, 3, 4));
    list.setPixel(index, 6, 0, amber); // outside: neither picture is written
    expectInStep(list, index);
    list.invertColours(index);
    EXPECT_EQ(list.pixel(index, 0, 0), qRgba(63, 148, 254, 0));
    EXPECT_EQ(list.pixel(index, 2, 2), qRgb(0, 0, 0));
    expectInStep(list, index);
}

TEST_F(DibImageListSharpTest, RowPassDropsTheCopyItCannotFollow) {
    list.scanLine(index, 1)[2] = qRgb(9, 9, 9);
    EXPECT_TRUE(list.sharpPicture(index).isNull());
    EXPECT_EQ(list.pixel(index, 2, 1), qRgb(9, 9, 9));
}

} // namespace
