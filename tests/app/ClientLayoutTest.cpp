// Where the client area's parts go for a client size and a hand, and the
// window showing them exactly there.
#include "app/ClientLayout.h"
#include "WindowFixture.h"
#include "app/ClientSurface.h"
#include "app/TitleBar.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/StartCaption.h"
#include "views/UiScale.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

QString traceOf(QSize client, bool leftHanded) {
    return QStringLiteral("%1 x %2 %3")
        .arg(client.width())
        .arg(client.height())
        .arg(leftHanded ? QStringLiteral("left") : QStringLiteral("right"));
}

// Worked out by hand from the design: Start at (3, 463, 84, 35) with its
// centre at 480.5 / 500 of the height, 3 pixels from the left edge or 8
// from the right one, the caption 8 pixels outwards from it, the grip's
// 20 x 14 corner in its parent's corner, the fretboard 5/8 of the width
// tall on the bottom edge.
TEST(ClientLayout, PlacesThePartsForEachSizeAndHand) {
    const QSize caption(150, 16);
    const struct {
        QSize client;
        bool leftHanded;
        double scale;
        QRect fretboard;
        QRect start;
        QRect caption;
        QPoint gripOnFretboard;
        QPoint gripOnClient;
    } cases[] = {
        // The design itself.
        {{800, 500},
         false,
         1.0,
         {0, 0, 800, 500},
         {3, 463, 84, 35},
         {95, 472, 150, 16},
         {780, 486},
         {780, 486}},
        {{800, 500},
         true,
         1.0,
         {0, 0, 800, 500},
         {708, 463, 84, 35},
         {550, 472, 150, 16},
         {780, 486},
         {780, 486}},
        // The design's proportion: 84 x 35 at 2.4 is 201.6 x 84, gaps 7.2 and 19.2.
        {{1920, 1200},
         false,
         2.4,
         {0, 0, 1920, 1200},
         {7, 1111, 202, 84},
         {228, 1145, 150, 16},
         {1900, 1186},
         {1900, 1186}},
        {{1920, 1200},
         true,
         2.4,
         {0, 0, 1920, 1200},
         {1699, 1111, 202, 84},
         {1530, 1145, 150, 16},
         {1900, 1186},
         {1900, 1186}},
        // Wide and low: the height decides the scale, the board's top goes
        // under the title bar and the grip on it leaves the client area.
        {{1600, 520},
         false,
         1.04,
         {0, -480, 1600, 1000},
         {3, 481, 87, 36},
         {98, 491, 150, 16},
         {1580, 986},
         {1580, 506}},
        {{1600, 520},
         true,
         1.04,
         {0, -480, 1600, 1000},
         {1505, 481, 87, 36},
         {1347, 491, 150, 16},
         {1580, 986},
         {1580, 506}},
        // Tall, with an odd width: the board's 625.625 rows truncate.
        {{1001, 700},
         false,
         1.25125,
         {0, 75, 1001, 625},
         {4, 650, 105, 44},
         {119, 664, 150, 16},
         {981, 611},
         {981, 686}},
        {{1001, 700},
         true,
         1.25125,
         {0, 75, 1001, 625},
         {886, 650, 105, 44},
         {726, 664, 150, 16},
         {981, 611},
         {981, 686}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(traceOf(c.client, c.leftHanded).toStdString());
        const ClientLayout layout(c.client, c.leftHanded);
        EXPECT_DOUBLE_EQ(layout.scale(), c.scale);
        EXPECT_EQ(layout.fretboard(), c.fretboard);
        EXPECT_EQ(layout.titleBar(),
                  QRect(0, 0, c.client.width(), UiScale::length(TitleBar::Height, c.scale)));
        EXPECT_EQ(layout.startButton(), c.start);
        EXPECT_EQ(layout.startCaption(caption), c.caption);
        EXPECT_EQ(layout.grip(true), c.gripOnFretboard);
        EXPECT_EQ(layout.grip(false), c.gripOnClient);
    }
}

TEST(ClientLayout, PanelPlacesScaleAndReadBackExactly) {
    EXPECT_EQ(ClientLayout({800, 500}, false).place(ClientLayout::PanelPlace), QPoint(6, 57));
    EXPECT_EQ(ClientLayout({1920, 1200}, true).place(ClientLayout::PanelPlace), QPoint(14, 137));
    EXPECT_EQ(ClientLayout({1920, 1200}, false).place(ClientLayout::PromptPlace), QPoint(10, 559));
    // A panel dragged to (70, 130) at 1.5 stands on design pixel (47, 87).
    EXPECT_EQ(ClientLayout::designPlace({70, 130}, 1.5), QPoint(47, 87));
    // Any design place survives a trip through any scale the window takes,
    // so resizing back and forth never creeps a panel.
    for (const double scale : {1.0, 1.04, 1.25125, 1.5, 2.4, 3.7}) {
        SCOPED_TRACE(scale);
        const ClientLayout layout(QSize(qRound(800 * scale), qRound(500 * scale)), false);
        ASSERT_DOUBLE_EQ(layout.scale(), scale);
        for (int x = 0; x < 800; x += 7)
            for (int y = 0; y < 500; y += 11)
                ASSERT_EQ(ClientLayout::designPlace(layout.place({x, y}), scale), QPoint(x, y));
    }
}

// The window shows each part where its layout says, whatever size the
// parts' own pictures and texts report.
class ClientLayoutWindowTest : public WindowFixture {
protected:
    void SetUp() override { openWindow(); }
};

TEST_F(ClientLayoutWindowTest, TheWindowAppliesTheLayoutForItsSizeAndHand) {
    const QSize clients[] = {{800, 500}, {1200, 750}, {1600, 520}, {1001, 700}, {800, 500}};
    for (const QSize client : clients) {
        for (const bool leftHanded : {false, true}) {
            SCOPED_TRACE(traceOf(client, leftHanded).toStdString());
            Settings settings = window->settings();
            settings.setOption(Settings::LeftHanded, leftHanded);
            window->applySettings(settings);
            window->resize(client + QSize(2 * MainWindow::Border, 2 * MainWindow::Border));
            ASSERT_EQ(window->client()->size(), client);
            const ClientLayout layout(client, leftHanded);
            EXPECT_DOUBLE_EQ(window->uiScale(), layout.scale());
            EXPECT_EQ(window->fretboard()->geometry(), layout.fretboard());
            EXPECT_EQ(window->titleBar()->geometry(), layout.titleBar());
            EXPECT_EQ(window->grip()->pos(), layout.grip(true));
            EXPECT_EQ(window->startButton()->geometry(), layout.startButton());
            // The button's picture is exactly the size its place was made for.
            EXPECT_EQ(window->startButton()->picture().deviceIndependentSize().toSize(),
                      ClientLayout::StartPlace.size());
            const StartCaption* caption = window->startCaption();
            EXPECT_EQ(caption->geometry(), layout.startCaption(caption->size()));
            EXPECT_TRUE(window->client()->rect().contains(caption->geometry()));
        }
    }
}

} // namespace
