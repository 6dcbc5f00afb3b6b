// The whole interface grows with the window: every panel at the UI scale
// times its design place and size, dragged panels included.
#include "WindowFixture.h"
#include "app/ClientSurface.h"
#include "app/TitleBar.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/StartCaption.h"
#include "views/StatisticsPanel.h"
#include "views/UiScale.h"

#include <QApplication>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class WindowScaleTest : public WindowFixture {
protected:
    void SetUp() override { openWindow(); }
    void resizeClient(QSize client) { window->resize(client + QSize(2, 2)); }
};

// A panel moves on its own, so its size does not hang on its place.
QRect placed(QPoint design, QSize size, double scale) {
    return {UiScale::point(design, scale), UiScale::size(size, scale)};
}

TEST_F(WindowScaleTest, PanelsTakeTheirDesignPlacesTimesTheScale) {
    const struct {
        QSize client;
        double scale;
    } cases[] = {
        {{1200, 750}, 1.5},
        {{1920, 1200}, 2.4},  // the design's proportion
        {{1600, 520}, 1.04},  // wide and low: the height decides
        {{1000, 1000}, 1.25}, // tall: the width decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client.width());
        resizeClient(c.client);
        const double s = window->uiScale();
        EXPECT_DOUBLE_EQ(s, c.scale);
        EXPECT_EQ(window->staff()->geometry(), placed({6, 57}, {272, 204}, s));
        EXPECT_EQ(window->notesCircle()->geometry(), placed({6, 57}, {174, 174}, s));
        EXPECT_EQ(window->statistics()->geometry(), placed({284, 58}, {125, 129}, s));
        EXPECT_EQ(window->prompt()->geometry(), placed({4, 233}, {312, 72}, s));
        const QRect start = window->startButton()->geometry();
        EXPECT_EQ(start.size(), UiScale::size({84, 35}, s));
        EXPECT_EQ(start.left(), UiScale::length(3, s));
        // Everything stays inside the client area.
        const QRect client = window->client()->rect();
        for (const QWidget* part :
             {static_cast<QWidget*>(window->staff()), static_cast<QWidget*>(window->statistics()),
              static_cast<QWidget*>(window->startButton()),
              static_cast<QWidget*>(window->startCaption())})
            EXPECT_TRUE(client.contains(part->geometry())) << part->objectName().toStdString();
        EXPECT_EQ(window->startCaption()->x(), start.right() + 1 + UiScale::length(8, s));
    }
    // Back at the design size every part is where it always was.
    resizeClient({800, 500});
    EXPECT_EQ(window->uiScale(), 1.0);
    EXPECT_EQ(window->startButton()->geometry(), QRect(3, 463, 84, 35));
    EXPECT_EQ(window->statistics()->geometry(), QRect(284, 58, 125, 129));
    EXPECT_EQ(window->staff()->geometry(), QRect(6, 57, 272, 204));
}

// The title bar grows with the rest: its height, its buttons' sizes and
// their distance from the right edge, the logo and the link.
TEST_F(WindowScaleTest, TheTitleBarGrowsWithTheWindow) {
    const QSize designButton = window->titleBar()->closeButton()->size();
    const QSize designLogo = window->titleBar()->logo()->size();
    const int designLinkHeight = window->titleBar()->link()->height();
    for (const QSize client : {QSize(1200, 750), QSize(1920, 1200), QSize(800, 500)}) {
        SCOPED_TRACE(client.width());
        resizeClient(client);
        const double s = window->uiScale();
        const TitleBar& bar = *window->titleBar();
        EXPECT_EQ(bar.geometry(),
                  QRect(0, 0, client.width(), UiScale::length(TitleBar::Height, s)));
        EXPECT_EQ(bar.closeButton()->size(), UiScale::size(designButton, s));
        EXPECT_EQ(bar.closeButton()->x(), client.width() - UiScale::length(800 - 780, s));
        EXPECT_EQ(bar.preferencesButton()->size(), UiScale::size({40, 40}, s));
        EXPECT_EQ(bar.logo()->size(), UiScale::size(designLogo, s));
        EXPECT_NEAR(bar.link()->height(), designLinkHeight * s, 2);
        // The panels start below it.
        EXPECT_LE(bar.geometry().bottom(), window->statistics()->y());
    }
}

// A drag moves the panel in client pixels; what it keeps is the design
// place, which every later size maps again.
TEST_F(WindowScaleTest, ADraggedPanelKeepsItsDesignPlaceThroughResizes) {
    resizeClient({1200, 750});
    StaffView* staff = window->staff();
    QWidget* picture = staff->staffPicture();
    const QPoint from(60, 60);
    const QPoint by(61, 44); // 40.67 x 29.33 design pixels
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, from + by, picture->mapToGlobal(from + by), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, from + by);
    const QPoint dragged = staff->pos();
    EXPECT_EQ(dragged, UiScale::point({6, 57}, 1.5) + by);
    EXPECT_EQ(window->notesCircle()->pos(), dragged); // the two share one place
    const QPoint design(47, 87);                      // (70, 130) read back at 1.5
    resizeClient({1920, 1200});
    EXPECT_EQ(staff->pos(), UiScale::point(design, 2.4));
    resizeClient({800, 500});
    EXPECT_EQ(staff->pos(), design);
    EXPECT_EQ(window->notesCircle()->pos(), design);
    resizeClient({1200, 750});
    EXPECT_EQ(staff->pos(), UiScale::point(design, 1.5));
}

} // namespace
