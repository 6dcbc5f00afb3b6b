/*
 * Drives a NotesCircle with synthetic mouse and enter events and judges it by its signals and its
 * pixels. One test follows clicks from the buttons to pitchClassClicked, another follows the
 * pointer on the background to the three background signals. The last grabs a button before and
 * after an enter event, then reads the background picture. Its colour checks work with thresholds
 * and pixel counts where edges are smoothed, and with an exact colour for the frame.
 */
#include "views/NotesCircle.h"

#include "model/CircleLayout.h"
#include "views/PictureButton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace kelvaro;

namespace {

TEST(NotesCircleTest, ButtonsSitAtTheirPlacesAndReportTheirPitchClass) {
    NotesCircle circle;
    EXPECT_EQ(circle.size(), QSize(CircleLayout::Side, CircleLayout::Side));
    QSignalSpy clicks(&circle, &NotesCircle::pitchClassClicked);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        SCOPED_TRACE(pitchClass);
        PictureButton* button = circle.button(pitchClass);
        ASSERT_NE(button, nullptr);
        const CircleLayout::Place place = CircleLayout::Places[static_cast<size_t>(pitchClass)];
        EXPECT_EQ(button->geometry(),
                  QRect(place.left, place.top, CircleLayout::ButtonSide, CircleLayout::ButtonSide));
        // The pointer reaches the button at its place in the panel.
        const QPoint middle = button->geometry().center();
        // mouseClick below delivers its events straight to the button, so it would succeed even
        // with another child lying on top; this lookup is what shows that a real pointer would
        // land here.
        EXPECT_EQ(circle.childAt(middle), button);
        QTest::mouseClick(button, Qt::LeftButton);
        // Stops the test before last() is called on an empty list, which is undefined.
        ASSERT_FALSE(clicks.isEmpty());
        EXPECT_EQ(clicks.last().at(0).toInt(), pitchClass);
    }
    // One signal for each click: reading just the last one in the loop would not notice a click
    // reported twice.
    EXPECT_EQ(clicks.size(), 12);
    EXPECT_EQ(circle.button(-1), nullptr);
    EXPECT_EQ(circle.button(12), nullptr);
}

TEST(NotesCircleTest, BackgroundReportsThePointerForThePanelDrag) {
    NotesCircle circle;
    QSignalSpy pressed(&circle, &NotesCircle::backgroundPressed);
    QSignalSpy moved(&circle, &NotesCircle::backgroundMoved);
    QSignalSpy released(&circle, &NotesCircle::backgroundReleased);
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        // Qt's convention: button is the one that changed, held is the state after the event. So a
        // release names the left button but holds none, and a move names none.
        QMouseEvent event(type, pos, circle.mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&circle, &event);
    };
    send(QEvent::MouseButtonPress, {87, 87}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {95, 90}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {95, 90}, Qt::LeftButton, Qt::NoButton);
    // A move with nothing held is still reported, with its button state, so that the receiver can
    // tell that a drag is over.
    send(QEvent::MouseMove, {96, 90}, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(87, 87));
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(95, 90));
    EXPECT_EQ(moved.at(0).at(1).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(moved.at(1).at(1).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
    EXPECT_EQ(released.size(), 1);
    // Other buttons drag nothing.
    send(QEvent::MouseButtonPress, {87, 87}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {87, 87}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_EQ(released.size(), 1);
}

// What a user sees of the circle, by facts of its look rather than by the
// pictures it loads: the C sharp face is two rows of white names ("#C" over
// "bD") on black, and under the pointer an amber glow lies behind them;
// the background is black inside an amber frame, with twelve white dots on
// one ring around the centre.
int countIn(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
    int n = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// The names' ink, white or near it where the edges are smoothed.
bool whiteInk(QColor c) {
    // The limit on red minus blue admits a warm tint: (200, 180, 145) passes with 55, while the
    // frame's amber (192, 107, 1) already fails on green.
    return c.red() >= 150 && c.green() >= 140 && c.blue() >= 110 && c.red() - c.blue() <= 60;
}

bool amberGlow(QColor c) {
    // Wants red, green and blue in clearly falling steps, so greys and white fail at any
    // brightness; (192, 107, 1) passes, as 192 > 132 and 107 > 16.
    return c.red() >= 60 && c.red() > c.green() + 25 && c.green() > c.blue() + 15;
}

bool black(QColor c) {
    return c.red() <= 8 && c.green() <= 8 && c.blue() <= 8;
}

TEST(NotesCircleTest, ButtonsAndBackgroundLookAsDrawn) {
    NotesCircle circle;
    PictureButton* cSharp = circle.button(1);
    ASSERT_NE(cSharp, nullptr);
    const int side = CircleLayout::ButtonSide;
    // Must be grabbed before the enter event below, since no leave event is sent to put the plain
    // face back.
    const QImage plain = cSharp->grab().toImage();
    ASSERT_EQ(plain.size(), QSize(side, side));
    const QRect upper(0, 0, side, side / 2);
    // Row side / 2 belongs to neither half: with a side of 35 the halves would be rows 0 to 16 and
    // 18 to 34.
    const QRect lower(0, side / 2 + 1, side, side / 2);
    EXPECT_GE(countIn(plain, upper, whiteInk), 10) << "no name in the upper row";
    EXPECT_GE(countIn(plain, lower, whiteInk), 10) << "no name in the lower row";
    EXPECT_EQ(countIn(plain, plain.rect(), amberGlow), 0) << "a glow under no pointer";
    for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1)})
        EXPECT_TRUE(black(plain.pixelColor(corner))) << corner.x() << "," << corner.y();

    // Sent by hand, so the hover face appears without a real pointer or a window on screen.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(cSharp, &enter);
    const QImage hover = cSharp->grab().toImage();
    EXPECT_GE(countIn(hover, hover.rect(), amberGlow), side * side / 4)
        << "no glow under the pointer";
    EXPECT_GE(countIn(hover, upper, whiteInk) + countIn(hover, lower, whiteInk), 20)
        << "the names are gone from the glowing face";
    EXPECT_TRUE(black(hover.pixelColor(0, 0))) << "the glow is round, clear of the corners";

    const QImage background = circle.backgroundPicture().toImage();
    const int s = CircleLayout::Side;
    ASSERT_EQ(background.size(), QSize(s, s));
    for (QPoint p : {QPoint(0, 0), QPoint(s - 1, s / 2), QPoint(s / 2, s - 1)})
        EXPECT_EQ(background.pixelColor(p), QColor(192, 107, 1)) << p.x() << "," << p.y();
    EXPECT_TRUE(black(background.pixelColor(10, 10)));
    // The bright pixels inside the frame: all on a ring around the centre,
    // in twelve separate dots.
    const QPointF centre(s / 2.0, s / 2.0);
    std::vector<QPoint> bright;
    // Starts at 1 and stops at s - 2 to leave out the outermost pixels, where the frame was just
    // checked.
    for (int y = 1; y < s - 1; ++y)
        for (int x = 1; x < s - 1; ++x)
            if (qGray(background.pixel(x, y)) >= 200)
                bright.emplace_back(x, y);
    ASSERT_FALSE(bright.empty());
    double nearest = 1e9, farthest = 0.0;
    for (QPoint p : bright) {
        // The added 0.5 measures from the middle of the pixel; without it the distances would be
        // skewed towards one corner, because the centre is given in edge coordinates.
        const double r = std::hypot(p.x() + 0.5 - centre.x(), p.y() + 0.5 - centre.y());
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
    }
    EXPECT_GT(nearest, 60.0);
    EXPECT_LT(farthest, 72.0);
    // Counts the dots by flood fill: a bright pixel not yet seen starts a new dot, and the inner
    // loop then collects whatever is connected to it.
    std::vector<bool> seen(bright.size(), false);
    int dots = 0;
    for (std::size_t i = 0; i < bright.size(); ++i) {
        if (seen[i])
            continue;
        ++dots;
        std::vector<std::size_t> open{i};
        seen[i] = true;
        while (!open.empty()) {
            const QPoint p = bright[open.back()];
            open.pop_back();
            for (std::size_t j = 0; j < bright.size(); ++j) {
                const QPoint d = bright[j] - p;
                // Diagonal neighbours count as touching: (10, 10) and (11, 11) are one dot, while
                // (10, 10) and (12, 10) are two unless a bright pixel joins them.
                if (!seen[j] && std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1) {
                    // Marked when pushed, not when popped, so that no pixel enters the stack
                    // twice.
                    seen[j] = true;
                    open.push_back(j);
                }
            }
        }
    }
    EXPECT_EQ(dots, 12);
}

} // namespace
