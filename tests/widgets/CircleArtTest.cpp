// The notes circle's background: black, framed in amber, with a white dot
// under each button.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CircleArt, BlackGroundAmberFrameAndDotsUnderTheButtons) {
    const QImage image(QStringLiteral(":/art/circle/background.png"));
    ASSERT_EQ(image.size(), QSize(174, 174));
    const QColor amber(192, 107, 1);
    for (const QPoint corner : {QPoint(0, 0), QPoint(173, 0), QPoint(0, 173), QPoint(173, 173),
                                QPoint(87, 0), QPoint(0, 87)}) {
        SCOPED_TRACE(corner.x() * 1000 + corner.y());
        EXPECT_EQ(image.pixelColor(corner), amber);
    }
    // The ground between frame, ring and dots stays dark.
    for (const QPoint inside : {QPoint(5, 5), QPoint(168, 168), QPoint(87, 87), QPoint(40, 87)}) {
        SCOPED_TRACE(inside.x() * 1000 + inside.y());
        EXPECT_LT(image.pixelColor(inside).lightness(), 40);
    }
    // A dot 67 pixels from the centre under the C button (at 72, 7, 25 x 25).
    const double angle = std::atan2(19.5 - 87.0, 84.5 - 87.0);
    const QPoint dot(int(std::lround(87 + 67 * std::cos(angle))),
                     int(std::lround(87 + 67 * std::sin(angle))));
    EXPECT_GT(image.pixelColor(dot).lightness(), 200);
}

} // namespace
