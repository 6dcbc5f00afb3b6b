/*
 * Checks how overlapping pictures in one container stack, blend, move and take the pointer. The
 * fixture lays a blue picture over the whole container and a small red one on top, then reads
 * single window pixels, chiefly (6, 6), where both lie. Pictures are held in the container's list
 * and controls name them by index, so one pixel change reaches every control on that picture.
 */
#include "DibContainer.h"
#include "DibImage.h"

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

// A 40 x 30 container over a black window, so what it shows can be read
// back from the window's pixels.
class DibContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(60, 50);
        window.setStyleSheet("background: black");
        container = new DibContainer(&window);
        container->setGeometry(10, 10, 40, 30);
        // With false the fourth byte is ignored when painting, so this blue shows although its
        // alpha is 0.
        ground = container->pictures().add(filled({40, 30}, qRgba(0, 0, 255, 0)), false);
        dot = container->pictures().add(filled({10, 10}, qRgba(255, 0, 0, 255)), true);
        back = container->addImage("Back", ground, {0, 0});
        // The dot covers 5..14 both ways, so (6, 6) lies on it and (30, 20) shows only the ground.
        front = container->addImage("Front", dot, {5, 5});
    }
    // Takes container coordinates. Grabbing the window rather than the container includes what
    // lies behind the pictures.
    QColor shown(int x, int y) {
        return window.grab(QRect(10, 10, 40, 30)).toImage().pixelColor(x, y);
    }

    QWidget window;
    // Child of the window, which deletes it.
    DibContainer* container = nullptr;
    int ground = 0, dot = 0;
    DibImage* back = nullptr;
    DibImage* front = nullptr;
};

TEST_F(DibContainerTest, PicturesStackInTheOrderAdded) {
    // The list runs from bottom to top, so the control brought to the front comes last.
    EXPECT_EQ(container->stackingOrder(), (QList<QWidget*>{back, front}));
    EXPECT_EQ(front->size(), QSize(10, 10));
    EXPECT_EQ(shown(6, 6), QColor(255, 0, 0));
    container->bringToFront(back);
    EXPECT_EQ(container->stackingOrder(), (QList<QWidget*>{front, back}));
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
}

TEST_F(DibContainerTest, OpaquePicturesIgnoreTheFourthByte) {
    // The ground's fourth byte is 0, yet it shows fully.
    EXPECT_EQ(shown(30, 20), QColor(0, 0, 255));
}

TEST_F(DibContainerTest, OpacityBlendsOverWhatLiesBeneath) {
    front->setOpacity(0);
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    // Values above the range are clamped: 300 is kept as 255.
    front->setOpacity(300);
    EXPECT_EQ(front->opacity(), 255);
    front->setOpacity(128);
    const QColor half = shown(6, 6);
    // 128/255 of the red leaves 127/255 of the blue beneath; the 2 allows for rounding.
    EXPECT_NEAR(half.red(), 128, 2);
    EXPECT_NEAR(half.blue(), 127, 2);
}

TEST_F(DibContainerTest, HideShowAndMove) {
    front->hide();
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    front->show();
    front->move(20, 15);
    // The dot now covers 20..29 by 15..24, so its old place shows the ground again.
    EXPECT_EQ(shown(6, 6), QColor(0, 0, 255));
    EXPECT_EQ(shown(21, 16), QColor(255, 0, 0));
}

TEST_F(DibContainerTest, PixelsChangeInPlaceAndShowAfterRepaint) {
    DibImageList& list = container->pictures();
    list.setPixel(ground, 30, 20, qRgba(0, 255, 0, 0));
    EXPECT_EQ(list.pixel(ground, 30, 20), qRgba(0, 255, 0, 0));
    EXPECT_EQ(list.pixel(ground, 99, 99), 0u); // outside reads 0
    list.setPixel(ground, -1, 0, 0);           // and is not written
    container->update();
    EXPECT_EQ(shown(30, 20), QColor(0, 255, 0));
    // A second control on the same picture shows the same change.
    DibImage* twin = container->addImage("Twin", ground, {0, 0}, {35, 25});
    // The size given overrides the picture's 40 x 30. Added last, the twin lies on top and paints
    // (30, 20).
    EXPECT_EQ(twin->size(), QSize(35, 25));
    EXPECT_EQ(shown(30, 20), QColor(0, 255, 0));
    // 192, 107 and 1 are C0, 6B and 01; the fourth byte stays 0.
    EXPECT_EQ(DibImageList::ColorToPixel(QColor(192, 107, 1)), 0x00C06B01u);
}

TEST_F(DibContainerTest, DisabledPicturesLetThePointerThrough) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy backPressed(back, &DibImage::pressed);
    QSignalSpy backClicked(back, &DibImage::clicked);
    QSignalSpy frontPressed(front, &DibImage::pressed);
    // Qt routes the pointer to the child under it.
    const auto click = [this](Qt::MouseButton button) {
        const QPoint at(16, 16); // over the dot
        QWidget* target = window.childAt(at);
        // A failed ASSERT leaves only this lambda, which must therefore return void; the test
        // itself goes on.
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, button, {}, target->mapFrom(&window, at));
    };
    click(Qt::LeftButton);
    EXPECT_EQ(frontPressed.count(), 1);
    EXPECT_EQ(backPressed.count(), 0);
    front->setEnabled(false);
    click(Qt::LeftButton);
    EXPECT_EQ(frontPressed.count(), 1);
    EXPECT_EQ(backPressed.count(), 1);
    EXPECT_EQ(backClicked.count(), 1);
    // Only the left button clicks.
    click(Qt::RightButton);
    // The right button still counts as a press.
    EXPECT_EQ(backPressed.count(), 2);
    EXPECT_EQ(backClicked.count(), 1);
}

} // namespace
