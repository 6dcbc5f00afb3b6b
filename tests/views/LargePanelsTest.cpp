// Panels shown at more than twice their design size (a maximised window on
// a large screen, s = 2.4) paint from their 3x pictures scaled down, never
// from the 2x ones scaled up; shown smaller again they let the 3x pictures
// go, and their 1x pixels, which the program reads, never change.
#include "model/CircleLayout.h"
#include "model/InstrumentPresets.h"
#include "model/StaffGeometry.h"
#include "views/ArtLoader.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PictureLayer.h"
#include "views/PictureList.h"
#include "views/PredrawnText.h"
#include "views/StaffView.h"
#include "views/UiScale.h"
#include "views/VerdictBanner.h"

#include "../support/ImageDifference.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kelvaro;

namespace {

constexpr double LargeScale = 2.4; // 1920 x 1200, maximised

QImage rgbOf(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

// The largest difference of a colour channel inside `area`.
int largestDifference(const QImage& a, const QImage& b, const QRect& area) {
    const QImage x = rgbOf(a), y = rgbOf(b);
    int largest = 0;
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int col = area.left(); col <= area.right(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// A picture of the art at one detail as a panel at `scale` shows it, made
// here from the file itself: optionally inverted as the black staff is.
QImage artAtScale(const QString& path, int detail, QSize design, bool inverted) {
    QImage picture = loadArtImage(path, detail).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(picture.devicePixelRatio(), qreal(detail));
    if (inverted)
        picture.invertPixels(QImage::InvertRgb);
    return picture.scaled(UiScale::size(design, LargeScale), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

// The same art as a picture layer paints it: scaled into the panel's pixels
// as it is drawn, not scaled once beforehand.
QImage artPainted(const QString& path, int detail, QSize design, bool inverted) {
    QImage picture = loadArtImage(path, detail).convertToFormat(QImage::Format_ARGB32);
    if (inverted)
        picture.invertPixels(QImage::InvertRgb);
    QImage painted(UiScale::size(design, LargeScale), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::black);
    QPainter p(&painted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(painted.rect()), picture, QRectF(picture.rect()));
    return painted;
}

QImage grabbed(QWidget& widget) {
    return rgbOf(widget.grab().toImage());
}

// Whether a picture of the staff view has a sharp copy while the layout is
// shown and no flash has run: not the staves of other layouts (nor their
// ledger columns, cut from them), nor any empty staff.
bool sharpWhileShown(int picture, StaffLayout shown) {
    for (const StaffLayout layout :
         {StaffLayout::Treble, StaffLayout::LowTreble, StaffLayout::Bass}) {
        if (picture == StaffView::emptyStaffPictureOf(layout))
            return false;
        if (layout != shown && (picture == StaffView::staffPictureOf(layout) ||
                                picture == StaffView::revealLedgerPictureOf(layout)))
            return false;
    }
    return true;
}

TEST(LargePanelsTest, StaffCopiesFollowTheScaleAndLeaveThe1xPixelsAlone) {
    StaffView staff;
    std::vector<QImage> plain;
    for (int i = 0; i < StaffView::PictureCount; ++i)
        plain.push_back(staff.pictures().picture(i));
    EXPECT_TRUE(staff.pictures().sharpPicture(StaffView::StaffPicture).isNull());
    const struct {
        double scale;
        int detail;
    } steps[] = {{1.5, 2}, {LargeScale, 3}, {2.0, 2}, {3.0, 3}, {1.0, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scale);
        staff.setScale(step.scale);
        for (int i = 0; i < StaffView::PictureCount; ++i) {
            SCOPED_TRACE(i);
            const QImage& sharp = staff.pictures().sharpPicture(i);
            const bool expected = step.detail > 1 && sharpWhileShown(i, StaffLayout::Treble);
            EXPECT_EQ(staff.pictures().sharpDetail(i), expected ? step.detail : 1);
            EXPECT_EQ(sharp.isNull(), !expected);
            if (!sharp.isNull()) {
                EXPECT_EQ(sharp.size(), plain[size_t(i)].size() * step.detail);
            }
            EXPECT_EQ(staff.pictures().picture(i), plain[size_t(i)]);
        }
    }
}

// The sharp staff moves with the layout, and a flash makes the empty
// staff's copy, turned and framed as the staff is.
TEST(LargePanelsTest, StaffKeepsSharpCopiesOnlyOfTheStavesItShows) {
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white);
        StaffView staff;
        staff.setWhite(white);
        staff.setScale(LargeScale);
        staff.setInstrument(makeInstrument({"bass4", {}, 0, 0}));
        const PictureList& list = staff.pictures();
        for (int i = 0; i < StaffView::PictureCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list.sharpDetail(i), sharpWhileShown(i, StaffLayout::Bass) ? 3 : 1);
        }
        const int empty = StaffView::emptyStaffPictureOf(StaffLayout::Bass);
        staff.startFlash();
        ASSERT_EQ(list.sharpDetail(empty), 3);
        EXPECT_EQ(list.sharpDetail(StaffView::EmptyStaffPicture), 1);
        QImage expected = loadArtImage(QStringLiteral(":/art/staff/%1.png").arg(empty), 3)
                              .convertToFormat(QImage::Format_ARGB32);
        if (!white)
            expected.invertPixels(QImage::InvertRgb);
        const QImage& sharp = list.sharpPicture(empty);
        ASSERT_EQ(sharp.size(), expected.size());
        // Inside the frame the copy is the art; the frame is drawn in.
        const QRect inside(3, 3, 3 * (StaffView::Width - 1) - 3, 3 * (StaffView::Height - 1) - 3);
        EXPECT_LE(largestDifference(sharp, expected, inside), 0);
        const QRgb frame = list.sharpPicture(empty).pixel(0, 40) & 0xFFFFFFu;
        EXPECT_EQ(frame, StaffView::FrameColour & 0xFFFFFFu);
    }
}

// The clef's edges at 2.4: what the staff shows is the 3x picture scaled
// down as it is painted, pixel for pixel, and far from the 2x picture
// scaled up.
TEST(LargePanelsTest, StaffIsDrawnFromItsFinestPicture) {
    StaffView staff;
    staff.setScale(LargeScale);
    const QImage shown = grabbed(*staff.staffPicture());
    const QString art = QStringLiteral(":/art/staff/0.png");
    const QSize design(287, 206);
    const QRect clef = UiScale::rect({41, 85, 28, 79}, LargeScale);
    ASSERT_TRUE(shown.rect().contains(clef));
    EXPECT_LE(largestDifference(shown, artPainted(art, 3, design, true), clef), 2);
    EXPECT_GT(largestDifference(shown, artPainted(art, 2, design, true), clef), 24);
}

// Whether the staff turns white before or after the 3x pictures are read,
// they show the same ground and the frame drawn into every copy.
TEST(LargePanelsTest, StaffTurnsAndFramesItsFinestCopies) {
    const struct {
        const char* name;
        bool whiteFirst;
        bool white;
    } cases[] = {{"black", false, false},
                 {"white, then large", true, true},
                 {"large, then white", false, true},
                 {"white and back, then large", true, false}};
    const QPoint ground = UiScale::point({260, 20}, LargeScale);
    const QPoint frame(static_cast<int>((StaffView::Width - 0.5) * LargeScale), 240);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StaffView staff;
        if (c.whiteFirst) {
            staff.setWhite(true);
            staff.setWhite(c.white);
        }
        staff.setScale(LargeScale);
        staff.setWhite(c.white);
        ASSERT_EQ(staff.pictures().sharpDetail(StaffView::StaffPicture), 3);
        const QImage shown = grabbed(*staff.staffPicture());
        EXPECT_EQ(shown.pixel(ground) & 0xFFFFFFu, c.white ? 0xFFFFFFu : 0u);
        EXPECT_LE(largestDifference(
                      shown,
                      [&] {
                          QImage amber(shown.size(), QImage::Format_RGB32);
                          amber.fill(StaffView::FrameColour);
                          return amber;
                      }(),
                      QRect(frame, QSize(1, 1))),
                  2);
    }
}

TEST(LargePanelsTest, CircleFacesAreReadWithThePixelsForTheScale) {
    NotesCircle circle;
    const struct {
        double scale;
        qreal detail;
    } steps[] = {{1.0, 1}, {LargeScale, 3}, {1.5, 2}, {LargeScale, 3}, {1.0, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scale);
        circle.setScale(step.scale);
        circle.setGlowing(4);
        for (int pitchClass : {0, 4, 11})
            EXPECT_EQ(circle.button(pitchClass)->picture().devicePixelRatio(), step.detail)
                << pitchClass;
        circle.setGlowing(-1);
    }
}

// Without its buttons the circle at 2.4 shows its background: the 3x
// picture scaled down, where the 2x one scaled up differs along the ring
// and the dots. A face is nearer its own 3x picture scaled down too.
TEST(LargePanelsTest, CircleIsDrawnFromItsFinestPictures) {
    NotesCircle circle;
    circle.setScale(LargeScale);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        circle.button(pitchClass)->hide();
    const QImage shown = grabbed(circle);
    const QString background = QStringLiteral(":/art/circle/background.png");
    const QSize side(CircleLayout::Side, CircleLayout::Side);
    EXPECT_LE(largestDifference(shown, artAtScale(background, 3, side, false), shown.rect()), 1);
    EXPECT_GT(largestDifference(shown, artAtScale(background, 2, side, false), shown.rect()), 24);

    PictureButton& c = *circle.button(0);
    c.show();
    const QImage face = grabbed(c);
    const QSize button(CircleLayout::ButtonSide, CircleLayout::ButtonSide);
    const QString art = NotesCircle::faceArt(0, NoteNameStyle::English, false);
    const auto totalDifference = [&face](const QImage& reference) {
        const QImage r = rgbOf(reference);
        long total = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                total += std::abs(qGray(face.pixel(x, y)) - qGray(r.pixel(x, y)));
        return total;
    };
    ASSERT_EQ(face.size(), UiScale::size(button, LargeScale));
    const long fromFinest = totalDifference(artAtScale(art, 3, button, false));
    const long fromDouble = totalDifference(artAtScale(art, 2, button, false));
    EXPECT_LT(fromFinest * 2, fromDouble);
}

// The 3x text pictures look like the texts drawn with their font at three
// device pixels per pixel, laid out as the banner and the labels lay out a
// line: from the top-left of its box.
TEST(LargePanelsTest, TextPicturesAtThreeTimesMatchTheFont) {
    const struct {
        const char* style;
        const char* text;
        QSize size;
    } cases[] = {{"statistics", "correct answers:", {117, 14}},
                 {"statistics", "time remaining:", {117, 14}},
                 {"link", "kelvaro.org", {70, 16}}};
    const QColor colour(230, 40, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PredrawnText* style = PredrawnText::style(QString::fromLatin1(c.style));
        ASSERT_NE(style, nullptr);
        const QString text = QString::fromLatin1(c.text);
        const QPointF pen(1, 2 + style->ascent());
        const QImage predrawn = style->picture(text, c.size, pen, colour, LargeScale);
        ASSERT_EQ(predrawn.devicePixelRatio(), 3.0);
        QImage reference(c.size * 3, QImage::Format_ARGB32_Premultiplied);
        reference.setDevicePixelRatio(3);
        reference.fill(Qt::black);
        QPainter p(&reference);
        p.setFont(style->font());
        p.setPen(colour);
        p.drawText(QRect(QPoint(1, 2), c.size), Qt::AlignLeft | Qt::AlignTop, text);
        p.end();
        ASSERT_EQ(predrawn.size(), reference.size());
        const auto d = kelvaro::testing::compareImages(predrawn, reference);
        EXPECT_FALSE(d.inkA.isEmpty());
        EXPECT_EQ(d.inkA, d.inkB);
        EXPECT_LE(d.largest, 2);
    }
}

// The verdict at 2.4 is its 3x picture scaled down to the pixels it covers.
TEST(LargePanelsTest, VerdictIsScaledDownFromItsFinestPicture) {
    VerdictBanner banner;
    banner.setScale(LargeScale);
    banner.showVerdict(QStringLiteral("Correct!"), QColor(0, 200, 0));
    const QImage& shown = banner.shownBitmap();
    const QSize design(VerdictBanner::Width, VerdictBanner::Height);
    ASSERT_EQ(shown.size(), UiScale::size(design, LargeScale));
    const PredrawnText& style = *PredrawnText::style(u"verdict");
    QImage fine = style.picture(QStringLiteral("Correct!"), design, {1, 2 + style.ascent()},
                                QColor(0, 200, 0), 3);
    fine.setDevicePixelRatio(1);
    const QImage reference =
        fine.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LE(largestDifference(shown, reference, shown.rect()), 1);
}

} // namespace
