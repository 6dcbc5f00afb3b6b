// The window's chrome on its own: the title bar's link, drags that begin
// only past the drag distance, and the shake that never blocks.
#include "app/TitleBar.h"
#include "app/WindowMover.h"
#include "app/WindowShaker.h"
#include "model/RandomSource.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST(TitleBarLink, OpensOnALeftClickReleasedOverItAndNeverMovesTheWindow) {
    TitleBar bar;
    bar.resize(800, TitleBar::Height);
    QLabel* link = bar.link();
    QSignalSpy opened(&bar, &TitleBar::linkClicked);
    QSignalSpy moved(&bar, &TitleBar::movePressed);
    QSignalSpy maximised(&bar, &TitleBar::maximiseToggled);
    const QPoint inside(3, 3);

    mouse(link, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(opened.count(), 0); // not on the press
    mouse(link, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(opened.count(), 1);

    // Released off the link: nothing opens.
    mouse(link, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    mouse(link, QEvent::MouseButtonRelease, QPoint(-40, 30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(opened.count(), 1);

    // A double-click opens once and neither maximises nor restores.
    mouse(link, QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    mouse(link, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(maximised.count(), 0);

    // A right press is no move and no click.
    mouse(link, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    mouse(link, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(opened.count(), 1);

    // The bar itself: a left press may start a move, a double-click maximises.
    mouse(&bar, QEvent::MouseButtonPress, {300, 20}, Qt::LeftButton, Qt::LeftButton);
    mouse(&bar, QEvent::MouseButtonDblClick, {300, 20}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(maximised.count(), 1);
}

// Offscreen has no system move, so the window follows the pointer by hand
// once a drag has begun.
class WindowMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 200);
        window.move(100, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        start = window.pos();
        WindowMover::arm(&window, &window, window.mapToGlobal(press), WindowMover::Mode::Move);
    }
    void moveTo(QPoint pos, Qt::MouseButtons held = Qt::LeftButton) {
        mouse(&window, QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    void release(QPoint pos) {
        mouse(&window, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }

    QWidget window;
    QPoint start;
    const QPoint press{50, 50};
};

TEST_F(WindowMoverTest, AClickOrAShortTwitchNeverMovesTheWindow) {
    const int distance = QApplication::startDragDistance();
    moveTo(press + QPoint(distance - 1, 0)); // short of the drag distance
    release(press + QPoint(distance - 1, 0));
    EXPECT_EQ(window.pos(), start);
    // The drag is over: later moves with the button up do nothing.
    moveTo(press + QPoint(80, 60), Qt::NoButton);
    EXPECT_EQ(window.pos(), start);
}

TEST_F(WindowMoverTest, ADragPastTheDistanceCarriesThePressedPoint) {
    moveTo(press + QPoint(30, 25));
    // The widget moved with the pointer, so the next event's position is
    // counted from its new place, as the platform would report it.
    EXPECT_EQ(window.pos(), start + QPoint(30, 25));
    release(press);
    EXPECT_EQ(window.pos(), start + QPoint(30, 25));
}

// A dialog took the release: the window must not follow any more, whether
// the pointer then moves over it or the user presses again.
TEST_F(WindowMoverTest, ADragWhoseReleaseWentElsewhereEnds) {
    window.setMouseTracking(true);
    moveTo(press + QPoint(30, 0));
    ASSERT_EQ(window.pos(), start + QPoint(30, 0));
    moveTo(press + QPoint(90, 90), Qt::NoButton);
    moveTo(press + QPoint(120, 90), Qt::LeftButton);
    EXPECT_EQ(window.pos(), start + QPoint(30, 0));

    WindowMover::arm(&window, &window, window.mapToGlobal(press), WindowMover::Mode::Move);
    moveTo(press + QPoint(20, 0));
    const QPoint moved = window.pos();
    mouse(&window, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    moveTo(press + QPoint(60, 60), Qt::LeftButton);
    EXPECT_EQ(window.pos(), moved);
}

TEST(WindowShakerTest, ShakesAroundItsPlaceAndStandsThereWhenCutShort) {
    QWidget window;
    window.resize(200, 100);
    window.move(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint home = window.pos();
    MtRandom random(7);
    WindowShaker shaker(window, random);

    shaker.start(10 * WindowShaker::JumpInterval);
    EXPECT_TRUE(shaker.isShaking()); // it returns at once
    QList<QPoint> seen;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        seen.append(window.pos());
        return !shaker.isShaking();
    }));
    EXPECT_EQ(window.pos(), home); // the end: exactly where it was
    int moved = 0;
    for (const QPoint& p : seen) {
        moved += p != home;
        EXPECT_LE(std::abs(p.x() - home.x()), 19);
        EXPECT_LE(std::abs(p.y() - home.y()), 19);
    }
    EXPECT_GT(moved, 0);

    // Cut short in the middle: back at once.
    shaker.start(1000);
    ASSERT_NE(window.pos(), home);
    shaker.stop();
    EXPECT_EQ(window.pos(), home);
    EXPECT_FALSE(shaker.isShaking());
}

} // namespace
