#include "model/CircleLayout.h"
#include "model/StaffGeometry.h"
#include "views/BitmapView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/PictureList.h"
#include "views/PictureStack.h"
#include "views/PredrawnLabel.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"
#include "views/UiScale.h"
#include "views/VerdictBanner.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace kelvaro;

namespace {

// A fractional scale, where rounding goes both ways, and a large one.
constexpr double Scales[] = {1.5, 2.4};

// The client pixel a user hits for a design pixel: the one under its centre.
QPoint scaledPoint(QPoint design, double scale) {
    return {static_cast<int>(std::floor((design.x() + 0.5) * scale)),
            static_cast<int>(std::floor((design.y() + 0.5) * scale))};
}

// What a left click at pos on the circle answers: a pitch class, or -1 when
// it hits no button.
int circleAnswerAt(NotesCircle& circle, QPoint pos) {
    QSignalSpy clicks(&circle, &NotesCircle::pitchClassClicked);
    auto* button = qobject_cast<PictureButton*>(circle.childAt(pos));
    if (!button)
        return -1;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(&circle, pos));
    return clicks.size() == 1 ? clicks.at(0).at(0).toInt() : -2;
}

// Every button's corner pixels and the pixels just outside its edges.
// The regions a panel and its children are sent to repaint, in the
// panel's pixels.
class RepaintLog : public QObject {
public:
    explicit RepaintLog(QWidget& panel) : m_panel(panel) {
        panel.installEventFilter(this);
        for (QWidget* child : panel.findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QRegion region;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            region += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(&m_panel, QPoint(0, 0)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_panel;
};

std::vector<QPoint> circleDesignPoints() {
    std::vector<QPoint> points;
    constexpr int last = CircleLayout::ButtonSide - 1;
    for (const CircleLayout::Place place : CircleLayout::Places) {
        const QPoint corner(place.left, place.top);
        for (const QPoint offset :
             {QPoint(0, 0), QPoint(last, last), QPoint(last, 0), QPoint(12, 12), QPoint(-1, 12),
              QPoint(last + 1, 12), QPoint(12, -1), QPoint(12, last + 1)})
            points.push_back(corner + offset);
    }
    return points;
}

TEST(ScaledPanelsTest, CircleClicksAtScaledPlacesAnswerAsAtTheDesignPlaces) {
    NotesCircle plain;
    for (const double scale : Scales) {
        NotesCircle circle;
        circle.setScale(scale);
        EXPECT_EQ(circle.size(), QSize(UiScale::length(CircleLayout::Side, scale),
                                       UiScale::length(CircleLayout::Side, scale)));
        for (const QPoint design : circleDesignPoints()) {
            SCOPED_TRACE(QStringLiteral("scale %1 at %2,%3")
                             .arg(scale)
                             .arg(design.x())
                             .arg(design.y())
                             .toStdString());
            const int expected = circleAnswerAt(plain, design);
            EXPECT_EQ(circleAnswerAt(circle, scaledPoint(design, scale)), expected);
        }
    }
}

// What a left click at pos on a writable staff writes.
std::string staffAnswerAt(StaffView& staff, QPoint pos) {
    QSignalSpy written(&staff, &StaffView::noteWritten);
    QTest::mouseClick(staff.staffPicture(), Qt::LeftButton, {}, pos);
    return written.size() == 1 ? written.at(0).at(0).value<std::string>() : "<none>";
}

TEST(ScaledPanelsTest, StaffClicksAtScaledPlacesWriteTheNotesOfTheDesignPlaces) {
    StaffView plain;
    plain.setWritable(true);
    // Every row, left of the head's columns, on their edges and right of them.
    constexpr int head = StaffGeometry::HeadLeft;
    const int columns[] = {
        20, head - 1, head, head + StaffGeometry::HeadWidth, head + StaffGeometry::HeadWidth + 1,
        250};
    for (const double scale : Scales) {
        StaffView staff;
        staff.setWritable(true);
        staff.setScale(scale);
        EXPECT_EQ(staff.size(), UiScale::size({StaffView::Width, StaffView::Height}, scale));
        int notes = 0;
        for (int y = 0; y < StaffView::Height; ++y) {
            for (const int x : columns) {
                SCOPED_TRACE(
                    QStringLiteral("scale %1 at %2,%3").arg(scale).arg(x).arg(y).toStdString());
                const std::string expected = staffAnswerAt(plain, {x, y});
                EXPECT_EQ(staffAnswerAt(staff, scaledPoint({x, y}, scale)), expected);
                notes += expected.empty() ? 0 : 1;
            }
        }
        EXPECT_GT(notes, 0); // the sweep crossed the notes
    }
}

// The written note is drawn where a click writes it: a natural is written
// from the rows of its head's upper half, and the scaled head's upper half
// covers them.
TEST(ScaledPanelsTest, ScaledHeadCoversTheRowsThatWriteItsNote) {
    for (const double scale : Scales) {
        StaffView staff;
        staff.setWritable(true);
        staff.setScale(scale);
        for (const char* spelling : {"E1", "G2", "C3", "A3"}) {
            SCOPED_TRACE(QStringLiteral("scale %1 %2").arg(scale).arg(spelling).toStdString());
            staff.showNote(spelling);
            const QRect head = staff.noteHead()->geometry();
            EXPECT_EQ(head, UiScale::rect(staff.noteHead()->designGeometry(), scale));
            const int upperHalf = UiScale::length(StaffGeometry::HeadHeight / 2, scale) - 1;
            for (int dy = 0; dy < upperHalf; ++dy)
                EXPECT_EQ(staff.writtenNoteAt({head.center().x(), head.top() + dy}), spelling)
                    << "row " << dy;
        }
    }
}

// A scaled layer draws its picture's sharp copy into the pixels it covers
// as it paints, so what it shows follows the pixels of the list at once.
// A new note repaints only the rectangles around what moved, showed or hid,
// yet every pixel that changed among them: the staff on the screen is the
// staff drawn whole, at any scale.
TEST(ScaledPanelsTest, StaffRepaintsEveryChangedPixelAndLittleMore) {
    const struct {
        const char* name;
        std::function<void(StaffView&)> change;
    } steps[] = {
        {"a note on the staff", [](StaffView& s) { s.showNote("G4"); }},
        {"one step up", [](StaffView& s) { s.showNote("A4"); }},
        {"below, with ledger lines and a sharp", [](StaffView& s) { s.showNote("F3S"); }},
        {"high above, flat", [](StaffView& s) { s.showNote("A5f"); }},
        {"a double flat with a string", [](StaffView& s) { s.showNote("D2ff", 3); }},
        {"the answer beside it", [](StaffView& s) { s.showRevealedNote("C2s"); }},
        {"the answer gone", [](StaffView& s) { s.clearRevealedNote(); }},
        {"a name", [](StaffView& s) { s.setNoteName(QStringLiteral("D")); }},
        {"at rest", [](StaffView& s) { s.showNote({}); }},
    };
    for (const double scale : {1.0, 2.4}) {
        SCOPED_TRACE(scale);
        StaffView staff;
        staff.setScale(scale);
        staff.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&staff));
        QCoreApplication::processEvents();
        RepaintLog log(staff);
        const qint64 whole = qint64(staff.width()) * staff.height();
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            const QImage before = staff.grab().toImage();
            log.region = QRegion();
            step.change(staff);
            QCoreApplication::processEvents();
            const QRegion repainted = log.region;
            const QImage after = staff.grab().toImage();
            ASSERT_EQ(after.size(), before.size());
            int changed = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y)) {
                        ++changed;
                        ASSERT_TRUE(repainted.contains(QPoint(x, y))) << x << "," << y;
                    }
            EXPECT_GT(changed, 0);
            qint64 area = 0;
            for (const QRect& r : repainted.intersected(staff.rect()))
                area += qint64(r.width()) * r.height();
            EXPECT_LT(area, whole / 2);
        }
    }
}

TEST(ScaledPanelsTest, ScaledLayersPaintTheSharpCopyAndFollowPixelChanges) {
    QImage plain(4, 3, QImage::Format_ARGB32);
    plain.fill(qRgb(10, 20, 30));
    QImage sharp(8, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            sharp.setPixel(x, y, qRgb(x * 30, y * 40, 90)); // detail the 1x copy lacks
    PictureStack stack;
    PictureList& list = stack.pictures();
    const int index = list.add(plain, false, sharp);
    PictureLayer* layer = stack.addLayer(QStringLiteral("picture"), index, {0, 0});
    const auto painted = [layer] {
        QImage image(layer->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        layer->render(&image);
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    // At twice the size the sharp copy is shown as it is.
    stack.setScale(2.0);
    EXPECT_EQ(painted(), list.sharpPicture(index));
    // Between sizes every pixel is drawn from the sharp copy (blue 90), none
    // from the 1x picture (blue 30), over the whole scaled rectangle.
    stack.setScale(1.5);
    const QImage between = painted();
    ASSERT_EQ(between.size(), QSize(6, 5));
    for (int y = 0; y < between.height(); ++y)
        for (int x = 0; x < between.width(); ++x)
            ASSERT_EQ(qBlue(between.pixel(x, y)), 90) << x << "," << y;
    // A changed pixel reaches what the layer paints next.
    stack.setScale(2.0);
    list.setPixel(index, 1, 1, qRgb(255, 0, 0));
    const QImage changed = painted();
    for (const QPoint p : {QPoint(2, 2), QPoint(3, 3)})
        EXPECT_EQ(changed.pixel(p), qRgb(255, 0, 0));
    // A layer sized by hand shows the top-left part of the picture at its
    // scaled size, not the whole picture squeezed into the layer.
    layer->setDesignGeometry(QRect(0, 0, 2, 2));
    EXPECT_EQ(painted(), list.sharpPicture(index).copy(0, 0, 4, 4));
}

TEST(ScaledPanelsTest, StatisticsAndVerdictGrowAndDrawTheVerdictWithItsDetail) {
    StatisticsPanel panel;
    const QPoint place = panel.pos();
    const QRect line = panel.label(StatisticsLine::Correct)->geometry();
    panel.banner()->showVerdict(QStringLiteral("Correct!"), QColor(0, 200, 0));
    const QImage plainVerdict = panel.banner()->shownBitmap();
    panel.setScale(2.0);
    EXPECT_EQ(panel.pos(), place);
    EXPECT_EQ(panel.label(StatisticsLine::Correct)->geometry(), UiScale::rect(line, 2.0));
    VerdictBanner* banner = panel.banner();
    EXPECT_EQ(banner->size(), QSize(2 * VerdictBanner::Width, 2 * VerdictBanner::Height));
    const QImage shown = banner->shownBitmap();
    ASSERT_EQ(shown.size(), banner->size());
    // Not the 1x verdict blown up: the larger one carries its own detail.
    const QImage blownUp =
        plainVerdict.scaled(shown.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_NE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), blownUp);
    // The banner keeps its verdict through a change of scale.
    panel.setScale(1.0);
    EXPECT_EQ(banner->size(), QSize(VerdictBanner::Width, VerdictBanner::Height));
    EXPECT_EQ(banner->shownBitmap(), plainVerdict);
}

} // namespace
