/*
 * Checks a small stack of picture layers by the pixels that end up on its parent window. Tests
 * share one fixture: two pictures go into the stack's own list, and each layer is made from the
 * index the list returned. A test then changes a layer, the stacking order or the list's pixels
 * and reads the result from a fresh grab of the window, while the pointer test counts signals
 * instead.
 */
#include "views/PictureStack.h"
#include "views/PictureLayer.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

QImage filled(QSize size, QRgb pixel) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(pixel);
    return image;
}

// A 40 x 30 stack over a black window, so what it shows can be read back
// from the window's pixels.
class PictureStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(60, 50);
        window.setStyleSheet("background: black");
        stack = new PictureStack(&window);
        stack->setGeometry(10, 10, 40, 30);
        // The ground's blue has an alpha of 0 and is added with false, the dot with true. The
        // tests expect the ground to come out as solid blue all the same.
        ground = stack->pictures().add(filled({40, 30}, qRgba(0, 0, 255, 0)), false);
        dot = stack->pictures().add(filled({10, 10}, qRgba(255, 0, 0, 255)), true);
        back = stack->addLayer("back", ground, {0, 0});
        front = stack->addLayer("front", dot, {5, 5});
    }
    // Coordinates are the stack's own, because the grab is cut to the stack's place. So (6, 6) is
    // window pixel (16, 16) and lies on the dot, which covers 5 to 14 both ways.
    QColor shown(int x, int y) {
        return window.grab(QRect(10, 10, 40, 30)).toImage().pixelColor(x, y);
    }

    QWidget window;
    PictureStack* stack = nullptr;
    int ground = 0, dot = 0;
    PictureLayer* back = nullptr;
    PictureLayer* front = nullptr;
};

TEST_F(PictureStackTest, LayersStackInTheOrderAdded) {
    EXPECT_EQ(stack->stackingOrder(), (QList<QWidget*>{back, front}));
    EXPECT_EQ(front->size(), QSize(10, 10));
    EXPECT_EQ(shown(6, 6), QColor(255, 0, 0));
    stack->bringToFront(back);
    EXPECT_EQ(stack->stackingOrder(), (QList<QWidget*>{front, back}));
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
}

// An opaque picture covers what lies beneath even where it was given no
// opacity, on a window with an alpha channel too.
TEST_F(PictureStackTest, OpaquePicturesAreOpaqueOnAnyWindow) {
    EXPECT_EQ(shown(30, 20), QColor(0, 0, 255));
    QImage translucent(stack->size(), QImage::Format_ARGB32_Premultiplied);
    translucent.fill(Qt::transparent);
    // DrawChildren alone leaves out the stack's own background, so solid blue in the transparent
    // image can only come from a layer.
    stack->render(&translucent, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(translucent.pixelColor(30, 20), QColor(0, 0, 255));
}

TEST_F(PictureStackTest, OpacityBlendsOverWhatLiesBeneath) {
    front->setOpacity(0);
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    // An opacity above the range is held at 255.
    front->setOpacity(300);
    EXPECT_EQ(front->opacity(), 255);
    front->setOpacity(128);
    const QColor half = shown(6, 6);
    // Red at 128 of 255 leaves 127 parts for the blue beneath; the 2 allows for rounding in the
    // blend.
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_NEAR(half.blue(), 127, 2);
}

TEST_F(PictureStackTest, HideShowAndMove) {
    front->hide();
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    front->show();
    front->move(20, 15);
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    EXPECT_EQ(shown(21, 16), QColor(255, 0, 0));
}

TEST_F(PictureStackTest, PixelsChangeInPlaceAndShowAfterRepaint) {
    PictureList& list = stack->pictures();
    list.setPixel(ground, 30, 20, qRgb(0, 255, 0));
    EXPECT_EQ(list.pixel(ground, 30, 20), qRgb(0, 255, 0));
    EXPECT_EQ(list.pixel(ground, 99, 99), 0u); // outside reads 0
    list.setPixel(ground, -1, 0, 0);           // and is not written
    stack->update();
    EXPECT_EQ(shown(30, 20), QColor(0, 255, 0));
    // A second layer on the same picture shows the same change.
    PictureLayer* twin = stack->addLayer("twin", ground, {0, 0}, {35, 25});
    // The explicit size wins over the picture's 40 x 30. Pixel (30, 20) still lies inside it, so
    // the next check reads the twin, which was added last and is on top.
    EXPECT_EQ(twin->size(), QSize(35, 25));
    EXPECT_EQ(shown(30, 20), QColor(0, 255, 0));
}

TEST_F(PictureStackTest, DisabledLayersLetThePointerThrough) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy backPressed(back, &PictureLayer::pressed);
    QSignalSpy backClicked(back, &PictureLayer::clicked);
    QSignalSpy frontPressed(front, &PictureLayer::pressed);
    // Qt routes the pointer to the child under it.
    const auto click = [this](Qt::MouseButton button) {
        const QPoint at(16, 16); // over the dot
        QWidget* target = window.childAt(at);
        // A failed ASSERT leaves only this lambda, not the test, and needs it to return void.
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, button, {}, target->mapFrom(&window, at));
    };
    click(Qt::LeftButton);
    EXPECT_EQ(frontPressed.count(), 1);
    EXPECT_EQ(backPressed.count(), 0);
    // From here childAt must find the back layer at the same window point.
    front->setEnabled(false);
    click(Qt::LeftButton);
    EXPECT_EQ(frontPressed.count(), 1);
    EXPECT_EQ(backPressed.count(), 1);
    ASSERT_EQ(backClicked.count(), 1);
    // The back layer starts at the stack's corner, so window (16, 16) less the stack's (10, 10)
    // gives (6, 6).
    EXPECT_EQ(backClicked.at(0).at(0).toPoint(), QPoint(6, 6));
    // Only the left button clicks.
    click(Qt::RightButton);
    EXPECT_EQ(backPressed.count(), 2);
    EXPECT_EQ(backClicked.count(), 1);
}

} // namespace
