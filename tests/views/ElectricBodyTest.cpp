// The electric body is decoration: it is painted beneath the fingerboard,
// so a hit rectangle never shows any of it as long as every rectangle over
// the body lies on the board; and the body meets the neck where the layout
// says.
#include "ElectricBody.h"
#include "FretboardLayout.h"

#include <QPainterPath>

#include <gtest/gtest.h>

using namespace kelvaro;
using art::ElectricBody;
using art::FretboardLayout;

namespace {

constexpr double P = FretboardLayout::PictureScale;

QPainterPath fingerboard(const FretboardLayout& l) {
    const double end = l.boardEnd();
    QPainterPath board;
    board.moveTo(0, l.boardTop(0) * P);
    board.lineTo(end * P, l.boardTop(end) * P);
    board.lineTo(end * P, l.boardBottom(end) * P);
    board.lineTo(0, l.boardBottom(0) * P);
    board.closeSubpath();
    return board;
}

TEST(ElectricBodyTest, HitRectanglesLieOnTheBoardAboveTheBody) {
    const FretboardLayout& layout = FretboardLayout::electric();
    const QPainterPath board = fingerboard(layout);
    const QPainterPath body = ElectricBody(layout).outline();
    int overBody = 0;
    for (int fret = 0; fret <= layout.lastFret(); ++fret)
        for (int stringNo = 1; stringNo <= 6; ++stringNo) {
            SCOPED_TRACE(testing::Message() << "string " << stringNo << ", fret " << fret);
            const art::DesignRect r = layout.rect(stringNo, fret);
            const QRectF hit(r.left * P, r.top * P, (r.right - r.left + 1) * P,
                             (r.bottom - r.top + 1) * P);
            if (!body.intersects(hit))
                continue;
            ++overBody;
            EXPECT_TRUE(board.contains(hit));
        }
    // The high frets do lie over the body, so the check above matters.
    EXPECT_GT(overBody, 0);
}

// The body meets the neck where the layout says, on both edges of the board.
TEST(ElectricBodyTest, MeetsTheNeckAtTheJoin) {
    const FretboardLayout& layout = FretboardLayout::electric();
    const QPainterPath outline = ElectricBody(layout).outline();
    const double join = layout.bodyJoin() * P;
    const double top = layout.boardTop(layout.bodyJoin()) * P;
    const double bottom = layout.boardBottom(layout.bodyJoin()) * P;
    EXPECT_TRUE(outline.contains(QPointF(join + 4, top + 2)));
    EXPECT_TRUE(outline.contains(QPointF(join + 4, bottom - 2)));
    EXPECT_FALSE(outline.contains(QPointF(join - 200, (top + bottom) / 2)));
}

} // namespace
