/*
 * Moves two overlapping panels with a PanelDragger and checks where they end up. A drag runs from
 * press through move to release: moves shift just the pressed panel and may carry it outside the
 * client, and the end of the drag brings it back inside and puts the other panel at the same
 * corner. Positions are given in the pressed panel's own coordinates, so they shift along with it.
 */
#include "views/PanelDragger.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Two 272 x 204 and 174 x 174 panels on an 800 x 500 client.
struct Panels {
    // Declared first because the panels are created as its children; it is also destroyed last,
    // after the dragger, and deletes them then.
    QWidget client;
    QWidget* staff = new QWidget(&client);
    QWidget* circle = new QWidget(&client);
    PanelDragger dragger{staff, circle};

    Panels() {
        client.resize(800, 500);
        staff->setGeometry(6, 57, 272, 204);
        circle->setGeometry(6, 57, 174, 174);
    }
};

// A move adds the pointer's offset from the press to the panel's corner: from (6, 57), press (50,
// 60) and move (80, 70) give (36, 67). For the right edge the sum is x = 856, which release cuts
// to 800 - 272 = 528.
TEST(PanelDragger, ReleaseKeepsThePanelInsideAndTheOtherFollows) {
    const struct {
        const char* behaviour;
        bool dragCircle;
        QPoint press;
        QPoint moveTo; // in the pressed picture's coordinates
        // Also the other panel's corner, without a limit for its own size: after the circle's drag
        // the wider staff reaches past the right edge.
        QPoint expected;
    } cases[] = {
        {"inside stays", false, {50, 60}, {80, 70}, {36, 67}},
        {"beyond the right edge", false, {50, 60}, {900, 60}, {800 - 272, 57}},
        {"beyond the left edge", false, {50, 60}, {-100, 60}, {0, 57}},
        {"above the window", false, {50, 60}, {50, -200}, {6, 0}},
        {"below the window", false, {50, 60}, {50, 700}, {6, 500 - 204}},
        {"exactly at the bottom", false, {50, 60}, {50, 60 + 296 - 57}, {6, 296}},
        {"circle beyond the corner", true, {20, 20}, {900, 900}, {800 - 174, 500 - 174}},
        {"a press on the first column drags too", false, {0, 60}, {30, 70}, {36, 67}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // Built anew for each case, as a release moves both panels.
        Panels panels;
        QWidget* dragged = c.dragCircle ? panels.circle : panels.staff;
        QWidget* other = c.dragCircle ? panels.staff : panels.circle;
        panels.dragger.press(dragged, c.press);
        EXPECT_TRUE(panels.dragger.dragging());
        EXPECT_EQ(panels.dragger.pressPoint(), c.press);
        EXPECT_TRUE(panels.dragger.move(c.moveTo, Qt::LeftButton));
        panels.dragger.release();
        EXPECT_FALSE(panels.dragger.dragging());
        EXPECT_EQ(dragged->pos(), c.expected);
        EXPECT_EQ(other->pos(), c.expected);
    }
}

TEST(PanelDragger, MovesKeepThePressedPointUnderThePointer) {
    Panels panels;
    panels.dragger.press(panels.staff, {50, 60});
    panels.dragger.move({60, 65}, Qt::LeftButton); // the pointer went 10 right, 5 down
    EXPECT_EQ(panels.staff->pos(), QPoint(16, 62));
    // The same coordinates as the press mean no offset, so the panel stays; measuring from the
    // previous move would pull it back by (10, 5).
    panels.dragger.move({50, 60}, Qt::LeftButton); // the picture moved with its panel
    EXPECT_EQ(panels.staff->pos(), QPoint(16, 62));
}

// A modal dialog that opened during a drag takes the release; the next move
// arrives with no button held and must end the drag, as a release would.
TEST(PanelDragger, AMoveWithoutTheLeftButtonEndsTheDrag) {
    Panels panels;
    panels.dragger.press(panels.staff, {50, 60});
    panels.dragger.move({950, 60}, Qt::LeftButton);
    // 6 + 950 - 50: during the drag nothing holds the panel inside the client.
    EXPECT_EQ(panels.staff->x(), 906);
    for (const Qt::MouseButtons held :
         {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton)}) {
        // The position of the ending move is not applied, or y would become 57 + 90 - 60 = 87. The
        // second pass finds the drag already over and must change nothing.
        EXPECT_FALSE(panels.dragger.move({990, 90}, held));
        EXPECT_FALSE(panels.dragger.dragging());
        EXPECT_EQ(panels.staff->pos(), QPoint(800 - 272, 57)) << "kept inside as on release";
        EXPECT_EQ(panels.circle->pos(), QPoint(800 - 272, 57));
    }
    EXPECT_FALSE(panels.dragger.move({20, 20}, Qt::LeftButton)) << "no press, no drag";
    EXPECT_EQ(panels.staff->pos(), QPoint(800 - 272, 57));
}

TEST(PanelDragger, PressBringsThePanelToTheFront) {
    Panels panels;
    panels.dragger.press(panels.staff, {10, 10});
    // Qt keeps children in stacking order with the topmost last. The circle, created second,
    // starts on top, so pressing the staff first makes a visible change.
    EXPECT_EQ(panels.client.children().last(), panels.staff);
    panels.dragger.release();
    panels.dragger.press(panels.circle, {10, 10});
    EXPECT_EQ(panels.client.children().last(), panels.circle);
}

TEST(PanelDragger, NothingMovesBeforeAPress) {
    Panels panels;
    EXPECT_FALSE(panels.dragger.dragging());
    EXPECT_FALSE(panels.dragger.move({100, 100}, Qt::LeftButton));
    // A release with no press before it must be harmless and leave both panels where they started.
    panels.dragger.release();
    EXPECT_EQ(panels.staff->pos(), QPoint(6, 57));
    EXPECT_EQ(panels.circle->pos(), QPoint(6, 57));
}

} // namespace
