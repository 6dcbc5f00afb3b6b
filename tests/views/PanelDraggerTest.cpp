#include "PanelDragger.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Two 272 x 204 and 174 x 174 panels on an 800 x 500 client.
struct Panels {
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

TEST(PanelDragger, ReleaseKeepsThePanelInsideAndTheOtherFollows) {
    const struct {
        const char* behaviour;
        bool dragCircle;
        QPoint press;
        QPoint moveTo; // in the pressed picture's coordinates
        QPoint expected;
    } cases[] = {
        {"inside stays", false, {50, 60}, {80, 70}, {36, 67}},
        {"beyond the right edge", false, {50, 60}, {900, 60}, {800 - 272, 57}},
        {"beyond the left edge", false, {50, 60}, {-100, 60}, {0, 57}},
        {"above the window", false, {50, 60}, {50, -200}, {6, 0}},
        {"below the window", false, {50, 60}, {50, 700}, {6, 500 - 204}},
        {"exactly at the bottom", false, {50, 60}, {50, 60 + 296 - 57}, {6, 296}},
        {"circle beyond the corner", true, {20, 20}, {900, 900}, {800 - 174, 500 - 174}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Panels panels;
        QWidget* dragged = c.dragCircle ? panels.circle : panels.staff;
        QWidget* other = c.dragCircle ? panels.staff : panels.circle;
        panels.dragger.press(dragged, c.press);
        EXPECT_TRUE(panels.dragger.dragging());
        EXPECT_EQ(panels.dragger.DragX(), c.press.x());
        EXPECT_EQ(panels.dragger.DragY(), c.press.y());
        EXPECT_TRUE(panels.dragger.move(c.moveTo));
        panels.dragger.release();
        EXPECT_EQ(panels.dragger.DragX(), -1);
        EXPECT_FALSE(panels.dragger.dragging());
        EXPECT_EQ(dragged->pos(), c.expected);
        EXPECT_EQ(other->pos(), c.expected);
    }
}

TEST(PanelDragger, MovesKeepThePressedPointUnderThePointer) {
    Panels panels;
    panels.dragger.press(panels.staff, {50, 60});
    panels.dragger.move({60, 65}); // the pointer went 10 right, 5 down
    EXPECT_EQ(panels.staff->pos(), QPoint(16, 62));
    panels.dragger.move({50, 60}); // the picture moved with its panel
    EXPECT_EQ(panels.staff->pos(), QPoint(16, 62));
}

TEST(PanelDragger, PressBringsThePanelToTheFront) {
    Panels panels;
    panels.dragger.press(panels.staff, {10, 10});
    EXPECT_EQ(panels.client.children().last(), panels.staff);
    panels.dragger.release();
    panels.dragger.press(panels.circle, {10, 10});
    EXPECT_EQ(panels.client.children().last(), panels.circle);
}

TEST(PanelDragger, NoDragBeforeAPressOrFromTheFirstColumn) {
    Panels panels;
    EXPECT_EQ(panels.dragger.DragX(), 0);
    EXPECT_FALSE(panels.dragger.move({100, 100}));
    panels.dragger.press(panels.staff, {0, 60});
    EXPECT_FALSE(panels.dragger.move({100, 100}));
    EXPECT_EQ(panels.staff->pos(), QPoint(6, 57));
}

} // namespace
