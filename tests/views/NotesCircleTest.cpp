#include "NotesCircle.h"

#include "ArtLoader.h"
#include "CircleLayout.h"
#include "PictureButton.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(NotesCircleTest, ButtonsSitAtTheirPlacesAndReportTheirPitchClass) {
    NotesCircle circle;
    EXPECT_EQ(circle.size(), QSize(CircleLayout::Side, CircleLayout::Side));
    QSignalSpy clicks(&circle, &NotesCircle::pitchClassClicked);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        SCOPED_TRACE(pitchClass);
        PictureButton* button = circle.button(pitchClass);
        ASSERT_NE(button, nullptr);
        const CircleLayout::Place place = CircleLayout::Places[static_cast<size_t>(pitchClass)];
        EXPECT_EQ(button->geometry(),
                  QRect(place.left, place.top, CircleLayout::ButtonSide, CircleLayout::ButtonSide));
        // The pointer reaches the button at its place in the panel.
        const QPoint middle = button->geometry().center();
        EXPECT_EQ(circle.childAt(middle), button);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_FALSE(clicks.isEmpty());
        EXPECT_EQ(clicks.last().at(0).toInt(), pitchClass);
    }
    EXPECT_EQ(clicks.size(), 12);
    EXPECT_EQ(circle.button(-1), nullptr);
    EXPECT_EQ(circle.button(12), nullptr);
}

TEST(NotesCircleTest, BackgroundReportsThePointerForThePanelDrag) {
    NotesCircle circle;
    QSignalSpy pressed(&circle, &NotesCircle::backgroundPressed);
    QSignalSpy moved(&circle, &NotesCircle::backgroundMoved);
    QSignalSpy released(&circle, &NotesCircle::backgroundReleased);
    const auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, pos, circle.mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&circle, &event);
    };
    send(QEvent::MouseButtonPress, {87, 87}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {95, 90}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {95, 90}, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, {96, 90}, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(87, 87));
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved.at(0).at(0).toPoint(), QPoint(95, 90));
    EXPECT_EQ(moved.at(0).at(1).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(moved.at(1).at(1).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
    EXPECT_EQ(released.size(), 1);
    // Other buttons drag nothing.
    send(QEvent::MouseButtonPress, {87, 87}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {87, 87}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_EQ(released.size(), 1);
}

// The circle's pictures are read only when needed, and then they are the
// art's: the face under no pointer, the hover face under it, the background.
TEST(NotesCircleTest, ButtonsAndBackgroundShowTheirArt) {
    NotesCircle circle;
    const auto pixels = [](const QPixmap& p) {
        return p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto art = [](const char* path) {
        return loadArtImage(QString::fromLatin1(path), 1)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    PictureButton* cSharp = circle.button(1);
    ASSERT_NE(cSharp, nullptr);
    EXPECT_EQ(pixels(cSharp->picture()), art(":/art/circle/cs.png"));
    EXPECT_EQ(pixels(cSharp->grab()), art(":/art/circle/cs.png"));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(cSharp, &enter);
    EXPECT_EQ(pixels(cSharp->grab()), art(":/art/circle/cs-hover.png"));
    EXPECT_EQ(pixels(circle.backgroundPicture()), art(":/art/circle/background.png"));
}

} // namespace
