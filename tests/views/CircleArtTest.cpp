// The notes circle's background as drawn by tools/art, at 1x and 2x: a
// dark ground with the amber frame on its outermost pixels and a white dot
// under every button.
#include "model/CircleLayout.h"
#include "views/ArtLoader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

TEST(CircleArtTest, DarkGroundInsideTheAmberFrame) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = loadArtImage(QStringLiteral(":/art/circle/background.png"), ratio);
        ASSERT_EQ(image.deviceIndependentSize(), QSizeF(CircleLayout::Side, CircleLayout::Side));
        const int last = image.width() - 1;
        for (const QPoint edge : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last),
                                  QPoint(last, last), QPoint(last / 2, 0)})
            EXPECT_EQ(image.pixel(edge), qRgb(192, 107, 1)) << edge.x() << "," << edge.y();
        // Just inside the frame and in the middle the ground stays dark.
        const int ratioPixels = int(ratio);
        for (const QPoint inside : {QPoint(ratioPixels, ratioPixels), QPoint(last / 2, last / 2),
                                    QPoint(last / 4, last / 2)})
            EXPECT_LT(qGray(image.pixel(inside)), 60) << inside.x() << "," << inside.y();
    }
}

// A white dot 67 pixels from the centre, on the line to each button's centre.
TEST(CircleArtTest, WhiteDotUnderEveryButton) {
    const QImage image(QStringLiteral(":/art/circle/background.png"));
    const double middle = CircleLayout::Side / 2.0;
    for (size_t i = 0; i < CircleLayout::Places.size(); ++i) {
        SCOPED_TRACE(i);
        const CircleLayout::Place& place = CircleLayout::Places[i];
        const double x = place.left + CircleLayout::ButtonSide / 2.0;
        const double y = place.top + CircleLayout::ButtonSide / 2.0;
        const double angle = std::atan2(y - middle, x - middle);
        const QPoint dot(int(std::floor(middle + 67 * std::cos(angle))),
                         int(std::floor(middle + 67 * std::sin(angle))));
        EXPECT_GT(qGray(image.pixel(dot)), 200) << dot.x() << "," << dot.y();
    }
}

} // namespace
