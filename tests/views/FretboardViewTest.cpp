#include "FretboardView.h"
#include "MainWindow.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "TitleBar.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class FretboardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = window->fretboard();
    }
    QPoint centre(int stringNo, int fret) const {
        const FretRect r = view->fretGeometry().rect(stringNo, fret);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void hover(QPoint pos) { QTest::mouseMove(view, pos); }
    std::unique_ptr<MainWindow> window;
    FretboardView* view = nullptr;
};

// Pictures and tables agree: each rectangle's centre line crosses a string,
// and the columns between neighbouring frets hold a fret wire.
TEST_F(FretboardViewTest, PicturesAndTablesAgree) {
    const auto metal = [](QRgb c) {
        const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}),
                  lo = std::min({qRed(c), qGreen(c), qBlue(c)});
        return hi - lo < 45 && hi > 125;
    };
    for (const char* skin : {"classical", "fender"}) {
        SCOPED_TRACE(skin);
        window->ApplySkin(skin);
        const QImage& picture = view->picture();
        ASSERT_EQ(picture.size(), QSize(2000, 1250));
        const FretGeometry& g = view->fretGeometry();
        for (int s = 1; s <= 6; ++s)
            for (int fret = 0; fret <= g.lastFret(); ++fret) {
                SCOPED_TRACE(testing::Message() << "string " << s << " fret " << fret);
                const FretRect r = g.rect(s, fret);
                const int x = int((r.left + r.right + 1) / 2.0 * 2.5);
                bool string = false;
                for (int y = int(r.top * 2.5); y < int((r.bottom + 1) * 2.5) && !string; ++y)
                    string = metal(picture.pixel(x, y)) && metal(picture.pixel(x + 10, y));
                EXPECT_TRUE(string) << "no string crosses the rectangle";
                if (fret == 0)
                    continue;
                const FretRect before = g.rect(s, fret - 1);
                bool wire = false;
                const int y = int(r.top * 2.5) + 3;
                for (int wx = int((before.right + 1) * 2.5); wx < int(r.left * 2.5) && !wire; ++wx)
                    wire = metal(picture.pixel(wx, y)) && metal(picture.pixel(wx, y + 4));
                EXPECT_TRUE(wire) << "no fret wire or nut before the rectangle";
                // And inside the rectangle, away from the string, it is wood.
                EXPECT_FALSE(metal(picture.pixel(x, int(r.top * 2.5) + 2)));
            }
    }
}

TEST_F(FretboardViewTest, HoverPreviewsWithFlatsTowardsTheNut) {
    QSignalSpy notes(view, &FretboardView::previewNote);
    QSignalSpy cleared(view, &FretboardView::previewCleared);
    const QPoint f2 = centre(1, 2);
    const struct {
        const char* name;
        QPoint from, to;
        const char* spelling;
        const char* display;
    } cases[] = {
        {"from the left", centre(1, 1), f2, "f3s", "#F"},
        {"from the right", centre(1, 3), f2, "g3f", "bG"},
        {"from above", f2 + QPoint(0, -3), f2, "f3s", "#F"},
        {"open string towards the nut", centre(1, 1), centre(1, 0), "f3f", "bF"},
        {"no flat to prefer", centre(1, 2), centre(1, 1), "f3", "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hover(c.from);
        notes.clear();
        hover(c.to);
        ASSERT_EQ(notes.size(), 1);
        EXPECT_EQ(notes.at(0).at(0).toString(), c.spelling);
        EXPECT_EQ(notes.at(0).at(1).toInt(), 1);
        EXPECT_EQ(notes.at(0).at(2).toString(), c.display);
        EXPECT_EQ(view->LastHoverX(), c.to.x());
        EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    }
    hover({600, 250});
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    // During a drill only the cursor changes.
    window->drill().DrillRunning = true;
    notes.clear();
    const int lastX = view->LastHoverX();
    hover(centre(2, 5));
    hover({600, 250});
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(view->LastHoverX(), lastX);
}

TEST_F(FretboardViewTest, LeftHandedFlipsPictureRectanglesAndDirection) {
    const QRgb leftmost = view->picture().pixel(5, 800);
    window->limits().LeftHanded = true;
    window->mirrorFretboard();
    EXPECT_EQ(view->picture().pixel(1994, 800), leftmost);
    EXPECT_EQ(view->fretGeometry().rect(1, 0), (FretRect{788, 306, 799, 320}));
    QSignalSpy notes(view, &FretboardView::previewNote);
    hover(centre(1, 1)); // fret 1 lies left of fret 2 now: moving right is towards the nut
    hover(centre(1, 2));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes.at(1).at(0).toString(), "f3s");
    hover(centre(1, 3));
    hover(centre(1, 2));
    EXPECT_EQ(notes.last().at(0).toString(), "g3f");
    // The skin switch keeps the new picture mirrored.
    window->Image322Click();
    EXPECT_EQ(window->limits().SkinName, "fender");
    EXPECT_EQ(view->fretGeometry().rect(1, 0).right, 800);
    EXPECT_GT(view->picture().pixel(1995, 800) & 0xffffff, 0u); // the nut end is at the right
}

TEST_F(FretboardViewTest, MarkerCentresOnThePositionAtEverySize) {
    ASSERT_FALSE(view->markerVisible());
    for (const QSize client : {QSize(800, 500), QSize(1000, 700), QSize(2400, 1600)}) {
        SCOPED_TRACE(client.width());
        window->resize(client + QSize(2, 2));
        view->PlaceFretMarker(1, 1);
        EXPECT_TRUE(view->markerVisible());
        const QRectF loc = view->markerLocation();
        EXPECT_EQ(loc.size(), QSizeF(34, 34));
        // The ball's centre, a third into the picture, on the rectangle's centre.
        const QPointF ball = (loc.topLeft() + QPointF(34 / 3.0, 34 / 3.0)) / 2.5;
        EXPECT_NEAR(ball.x(), (22 + 77) / 2.0, 1.0);
        EXPECT_NEAR(ball.y(), (308 + 320) / 2.0, 1.0);
    }
    window->resize(802, 502);
    view->PlaceFretMarker(1, 1);
    EXPECT_FLOAT_EQ(view->markerLocation().left(), 55 - 34 / 3.0f + (192 - 55) / 2.0f);
}

TEST_F(FretboardViewTest, PressesMarkMoveOrAnswer) {
    QSignalSpy empty(view, &FretboardView::emptyPressed);
    QSignalSpy answers(view, &FretboardView::positionPressed);
    QTest::mousePress(view, Qt::LeftButton, {}, centre(3, 5));
    EXPECT_EQ(window->drill().MarkedString, 3);
    EXPECT_EQ(window->drill().MarkedFret, 5);
    EXPECT_FALSE(view->markerVisible()); // no drill: only recorded
    EXPECT_TRUE(answers.isEmpty());
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre(3, 5));

    window->drill().DrillRunning = true;
    window->drill().QuestionKind = "shownote";
    QTest::mousePress(view, Qt::RightButton, {}, centre(6, 12));
    QTest::mouseRelease(view, Qt::RightButton, {}, centre(6, 12));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.at(0).at(0).toInt(), 6);
    EXPECT_EQ(answers.at(0).at(1).toInt(), 12);
    EXPECT_TRUE(view->markerVisible());

    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 150));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400, 150));
    EXPECT_EQ(empty.size(), 1);
    EXPECT_EQ(window->drill().MarkedFret, -1);
    EXPECT_EQ(window->drill().MarkedString, -1);
    EXPECT_TRUE(view->markerVisible()); // a miss does not hide the marker
}

TEST_F(FretboardViewTest, SkinSwitchMovesOrHidesTheMarker) {
    auto* button = window->titleBar()->skinButton();
    EXPECT_EQ(button->size(), QSize(100, 38)); // electric guitar while classical
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window->limits().SkinName, "fender");
    EXPECT_EQ(button->size(), QSize(100, 42));
    EXPECT_EQ(view->fretGeometry().lastFret(), 22);

    const struct {
        int fret;
        bool visibleAfter;
    } cases[] = {{21, false}, {19, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fret);
        if (window->limits().SkinName != "fender")
            window->Image322Click();
        window->drill().MarkedString = 2;
        window->drill().MarkedFret = c.fret;
        view->PlaceFretMarker(2, c.fret);
        window->Image322Click();
        EXPECT_EQ(window->limits().SkinName, "classical");
        EXPECT_EQ(view->markerVisible(), c.visibleAfter);
        if (c.visibleAfter) {
            const QPointF ball =
                (view->markerLocation().topLeft() + QPointF(34 / 3.0, 34 / 3.0)) / 2.5;
            const FretRect r = view->fretGeometry().rect(2, c.fret);
            EXPECT_NEAR(ball.x(), (r.left + r.right) / 2.0, 1.0);
        }
    }
}

TEST_F(FretboardViewTest, PictureFollowsTheWindowBeyondItsNaturalSize) {
    window->resize(2402, 1702);
    const QImage shot = view->grab().toImage();
    // The last fret wire of the picture lies where the rectangles say.
    const FretRect r = view->fretGeometry().rect(1, 19);
    ASSERT_EQ(view->width(), 2400);
    int brightest = 0;
    for (int x = r.right + 1; x < r.right + 20; ++x)
        brightest = std::max(brightest, qGray(shot.pixel(x, r.top + 4)));
    EXPECT_GT(brightest, 150) << "fret wire expected right of the last rectangle";
    // ...and none inside it, where the fingerboard shows.
    EXPECT_LT(qGray(shot.pixel((r.left + r.right) / 2, r.top + 4)), 100);
}

TEST(NotesCircleTest, ButtonsTagsAndBackgroundPresses) {
    NotesCircle circle;
    circle.show();
    const struct {
        int tag;
        QPoint place;
    } cases[] = {{1, {72, 7}},   {2, {107, 22}}, {4, {142, 78}},
                 {7, {72, 142}}, {10, {6, 78}},  {12, {38, 22}}};
    QSignalSpy clicks(&circle, &NotesCircle::noteClicked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* button =
            circle.findChild<PictureButton*>(QStringLiteral("suiImageButton%1").arg(c.tag));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(c.place, QSize(25, 25)));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicks.last().at(0).toInt(), c.tag);
    }
    QSignalSpy pressed(&circle, &NotesCircle::backgroundPressed);
    QSignalSpy moved(&circle, &NotesCircle::backgroundMoved);
    QSignalSpy released(&circle, &NotesCircle::backgroundReleased);
    QWidget* background = circle.findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(background, nullptr);
    QTest::mousePress(background, Qt::LeftButton, {}, {87, 87});
    QTest::mouseMove(background, {95, 90});
    QTest::mouseRelease(background, Qt::LeftButton, {}, {95, 90});
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(87, 87));
    EXPECT_GE(moved.size(), 1);
    EXPECT_EQ(released.size(), 1);
}

} // namespace
