// A click while the window shakes ends the shake and is then taken where it
// lands with the window back at its place, as any click: on the close
// button's place it closes the window, on Stop's it stops the drill,
// elsewhere it does what a click there does.
#include "app/ShakeClickGuard.h"
#include "WindowFixture.h"
#include "app/TitleBar.h"
#include "app/WindowShaker.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class ShakeClickGuardTest : public WindowFixture {
protected:
    // Starts a shake and waits until the window has jumped off its place.
    QPoint shake() {
        const QPoint home = window->pos();
        window->drill().shaker().start(2000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() != home && guard().isGrabbing(); }));
        return home;
    }
    ShakeClickGuard& guard() { return *window->findChild<ShakeClickGuard*>(); }
    // A press at a point of the window as it stood at home, wherever the
    // shake has taken it: the pointer does not move with the window.
    void pressAtHome(QPoint home, QPoint point) {
        const QPoint global = home + point;
        QTest::mousePress(window.get(), Qt::LeftButton, {}, global - window->geometry().topLeft());
        QTest::mouseRelease(window.get(), Qt::LeftButton, {},
                            global - window->geometry().topLeft());
    }
    QPoint centreOf(QWidget* widget) const {
        return widget->mapTo(window.get(), widget->rect().center());
    }
    QPoint closeButtonCentre() const {
        PictureButton* close = window->titleBar()->closeButton();
        return close->mapTo(window.get(), close->rect().center());
    }
};

TEST_F(ShakeClickGuardTest, APressOnTheCloseButtonsPlaceClosesTheWindow) {
    openWindow();
    const QPoint home = shake();
    pressAtHome(home, closeButtonCentre());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->drill().shaker().isShaking());
    EXPECT_EQ(window->pos(), home);
    EXPECT_FALSE(guard().isGrabbing());
}

TEST_F(ShakeClickGuardTest, APressElsewhereEndsTheShakeAtHome) {
    openWindow();
    const QPoint home = shake();
    pressAtHome(home, {400, 30}); // the title bar
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->drill().shaker().isShaking());
    EXPECT_EQ(window->pos(), home);
    EXPECT_FALSE(guard().isGrabbing());
    // Without a shake nothing is grabbed and clicks go where they land.
    QTest::mouseClick(window->titleBar()->closeButton(), Qt::LeftButton, {}, {8, 6});
    EXPECT_FALSE(window->isVisible());
}

// The shake of a wrong answer, the drill in its pause after it.
TEST_F(ShakeClickGuardTest, StopPressedDuringTheShakeStopsTheDrill) {
    openWindowWithoutBriefing();
    QTest::mouseClick(window->startButton(), Qt::LeftButton, {}, {40, 17});
    fire(drill().questionTimer());
    ASSERT_EQ(engine().phase(), DrillEngine::Phase::Asking);
    const Position asked = engine().question().position;
    const QPoint home = window->pos();
    drill().answer(Answer::at({asked.string, asked.fret == 0 ? 1 : asked.fret - 1}),
                   InputMethod::Mouse);
    ASSERT_EQ(engine().phase(), DrillEngine::Phase::Pause);
    ASSERT_TRUE(drill().shaker().isShaking());
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard().isGrabbing(); }));
    pressAtHome(home, centreOf(window->startButton()));
    EXPECT_EQ(engine().phase(), DrillEngine::Phase::Idle);
    EXPECT_FALSE(drill().shaker().isShaking());
    EXPECT_EQ(window->pos(), home);
    EXPECT_FALSE(guard().isGrabbing());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(ShakeClickGuardTest, TheGrabEndsWithTheShake) {
    openWindow();
    const QPoint home = shake();
    window->drill().shaker().stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guard().isGrabbing(); }));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(window->pos(), home);
}

} // namespace
