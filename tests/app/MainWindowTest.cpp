#include "MainWindow.h"
#include "ClientSurface.h"
#include "FretboardView.h"
#include "PictureButton.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"
#include "WindowShaker.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->move(100, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, DesignGeometryAndMinimumSize) {
    EXPECT_EQ(window->size(), QSize(802, 502));
    EXPECT_EQ(window->minimumSize(), QSize(802, 502));
    EXPECT_EQ(window->client()->size(), QSize(800, 500));
    EXPECT_EQ(window->titleBar()->geometry(), QRect(0, 0, 800, 51));
    EXPECT_EQ(window->startButton()->geometry(), QRect(3, 463, 84, 35));
    EXPECT_EQ(window->statistics()->geometry(), QRect(284, 58, 125, 129));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(window->timer(i).isActive()) << "Timer" << i;
    window->resize(500, 300);
    EXPECT_EQ(window->size(), QSize(802, 502));
}

TEST_F(MainWindowTest, StatisticsLinesFitTheirLongestTexts) {
    const char* longest[] = {"remaining questions: 100", "correct answers: 100",
                             "wrong answers: 100", "success rate: 100%", "time remaining: 5:00"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(longest[i]);
        const QLabel* line = window->statistics()->line(i);
        EXPECT_LE(line->fontMetrics().horizontalAdvance(QString::fromLatin1(longest[i])),
                  line->width());
        EXPECT_LE(line->geometry().right(), window->statistics()->width() - 1);
    }
}

TEST_F(MainWindowTest, FretboardFollowsTheWindowSize) {
    const struct {
        QSize client;
        QRect fretboard;
    } cases[] = {
        {{800, 500}, {0, 0, 800, 500}},
        {{1000, 700}, {0, 75, 1000, 625}},
        {{1001, 700}, {0, 75, 1001, 625}},    // 625.625 truncates
        {{1600, 520}, {0, -480, 1600, 1000}}, // wide and low: top under the title bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client.width());
        window->resize(c.client + QSize(2, 2));
        EXPECT_EQ(window->fretboard()->geometry(), c.fretboard);
        EXPECT_EQ(window->fretboard()->geometry().bottom(), c.client.height() - 1);
        // The grip's visible 20 x 14 corner stays in the fretboard's corner.
        EXPECT_EQ(window->grip()->pos(),
                  QPoint(c.fretboard.width() - 20, c.fretboard.height() - 14));
        // Right-anchored title-bar controls keep their distance to the edge.
        EXPECT_EQ(window->titleBar()->closeButton()->x(), c.client.width() - 20);
    }
}

TEST_F(MainWindowTest, SurfacePressesMoveOrResize) {
    const auto* client = window->client();
    const struct {
        QPoint pos;
        bool resize;
    } cases[] = {
        {{400, 200}, false}, {{779, 479}, false}, {{780, 200}, true},
        {{400, 480}, true},  {{400, 490}, true},  {{790, 490}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2").arg(c.pos.x()).arg(c.pos.y()).toStdString());
        EXPECT_EQ(client->inResizeStrip(c.pos), c.resize);
    }
    EXPECT_TRUE(client->inCornerSquare({790, 490}));
    EXPECT_FALSE(client->inCornerSquare({400, 490}));
}

TEST_F(MainWindowTest, DraggingMovesOrResizesTheWindow) {
    // Offscreen has no system move, so the window follows the pointer by hand.
    const QPoint start = window->pos();
    auto* bar = window->titleBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, {300, 20});
    QTest::mouseMove(bar, {330, 45});
    // The pointer stays where it went; the bar has moved under it.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {300, 20});
    EXPECT_EQ(window->pos(), start + QPoint(30, 25));

    auto* grip = window->grip();
    QTest::mousePress(grip, Qt::LeftButton, {}, {5, 5});
    QTest::mouseMove(grip, {105, 65});
    QTest::mouseRelease(grip, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(window->size(), QSize(902, 562));
    EXPECT_EQ(window->fretboard()->geometry(), QRect(0, 560 - 562, 900, 562));
}

TEST_F(MainWindowTest, MaximiseTwiceRestoresBounds) {
    window->resize(900, 600);
    const QRect before = window->geometry();
    window->toggleMaximise();
    EXPECT_EQ(window->maximiseTag(), 1);
    EXPECT_TRUE(window->isWindowMaximised());
    // Presses do not move a maximised window.
    const QPoint maxPos = window->pos();
    QTest::mousePress(window->titleBar(), Qt::LeftButton, {}, {300, 20});
    QTest::mouseMove(window->titleBar(), {360, 40});
    QTest::mouseRelease(window->titleBar(), Qt::LeftButton, {}, {300, 20});
    EXPECT_EQ(window->pos(), maxPos);
    window->toggleMaximise();
    EXPECT_EQ(window->maximiseTag(), 0);
    EXPECT_FALSE(window->isWindowMaximised());
    EXPECT_EQ(window->geometry(), before);
}

TEST_F(MainWindowTest, ShakeEndsWhereItStarted) {
    const QPoint start = window->pos();
    long long clock = 0;
    MtRandom random(7);
    QList<QPoint> seen;
    ShakeWindow(*window, random, [&] {
        seen.append(window->pos());
        return clock++; // one millisecond per look at the clock
    });
    EXPECT_EQ(window->pos(), start);
    // It really moved in between, within 19 pixels.
    int moved = 0;
    for (const QPoint& p : seen) {
        moved += p != start;
        EXPECT_LE(std::abs(p.x() - start.x()), 19);
        EXPECT_LE(std::abs(p.y() - start.y()), 19);
    }
    EXPECT_GT(moved, 100);
}

} // namespace
