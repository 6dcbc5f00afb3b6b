#include "ArtSet.h"
#include "model/StaffGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace kelvaro;

namespace {

// The staff pictures as drawn by tools/art, before the program inverts them.
class StaffArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        art::ArtSet set;
        art::addStaffArt(set);
        for (const auto& item : set.items())
            pictures.push_back({item.name, item.image.convertToFormat(QImage::Format_ARGB32)});
    }
    static const QImage& picture(int index) {
        return pictures.at(static_cast<size_t>(index)).second;
    }

    static inline std::vector<std::pair<QString, QImage>> pictures;
};

const QRgb White = qRgb(255, 255, 255);
const QRgb StaffLine = qRgb(165, 162, 165);
const QRgb LedgerLine = qRgb(132, 130, 132);
const int StaffRows[] = {97, 109, 121, 133, 145};
const int LedgerRows[] = {85, 73, 61, 50, 38, 26, 157, 169, 181};

bool inClef(int x) {
    return x >= 41 && x <= 68;
}

TEST_F(StaffArtTest, PicturesAtTheirBindingSizes) {
    const QSize head(StaffGeometry::HeadWidth, StaffGeometry::HeadHeight);
    const QSize staff(287, 206);
    const QSize sizes[] = {staff,    head,     {34, 100}, {14, 30}, {14, 28}, {10, 10}, {14, 14},
                           {14, 14}, {14, 14}, {14, 14},  {14, 14}, {14, 14}, staff,    staff,
                           staff,    staff,    staff,     {36, 14}, {14, 14}, {14, 14}};
    ASSERT_EQ(pictures.size(), std::size(sizes));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pictures[i].first, QStringLiteral("staff/%1.png").arg(i));
        EXPECT_EQ(picture(static_cast<int>(i)).size(), sizes[i]);
        // What the program loads is what the generator drew.
        const QImage compiled(QStringLiteral(":/art/staff/%1.png").arg(i));
        EXPECT_EQ(compiled.size(), sizes[i]);
    }
}

// The raised treble staff (13, 14) and the bass staff (15, 16): five lines,
// and ledger lines every twelve rows beyond them in the pictures that have
// them, on the rows the geometry places the heads between.
TEST_F(StaffArtTest, OtherStaffsHaveTheirLinesAndLedgerLinesOnTheirRows) {
    const struct {
        int index;
        int topLine;
        std::vector<int> ledgers;
        bool withLedgers;
    } staffs[] = {
        {13, 67, {55, 43, 31, 19, 127, 139, 151, 163, 175, 187}, true},
        {14, 67, {55, 43, 31, 19, 127, 139, 151, 163, 175, 187}, false},
        {15, 97, {85, 73, 61, 50, 38, 26, 157, 169, 181}, true},
        {16, 97, {85, 73, 61, 50, 38, 26, 157, 169, 181}, false},
    };
    for (const auto& c : staffs) {
        SCOPED_TRACE(c.index);
        const QImage& staff = picture(c.index);
        for (int line = 0; line < 5; ++line) {
            const int row = c.topLine + 12 * line;
            EXPECT_EQ(staff.pixel(100, row), StaffLine) << row;
            EXPECT_EQ(staff.pixel(100, row - 1), White) << row;
        }
        EXPECT_EQ(staff.pixel(100, c.topLine + 49), White);
        for (int row : c.ledgers)
            EXPECT_EQ(staff.pixel(StaffGeometry::LedgerLeft + 1, row),
                      c.withLedgers ? LedgerLine : White)
                << row;
        const int outermost = *std::min_element(c.ledgers.begin(), c.ledgers.end());
        EXPECT_EQ(staff.pixel(StaffGeometry::LedgerLeft + 1, outermost - 12), White);
    }
    // The raised treble clef is the treble clef drawn thirty rows higher.
    for (int y = 0; y + StaffGeometry::LowTrebleRaise < 206; ++y)
        for (int x = 31; x < 128; ++x)
            ASSERT_EQ(picture(13).pixel(x, y),
                      picture(0).pixel(x, y + StaffGeometry::LowTrebleRaise))
                << x << "," << y;
}

// An F clef: its ball on the F line (the fourth from the bottom) at the
// left, the two dots in the spaces above and below that line, right of the
// curve, and its tail ending above the bottom line.
TEST_F(StaffArtTest, BassClefHoldsTheFLineBetweenItsDots) {
    const QImage& staff = picture(15);
    const auto ink = [&](int x, int y) { return qGray(staff.pixel(x, y)) < 100; };
    EXPECT_TRUE(ink(44, 109)) << "the ball on the F line";
    EXPECT_FALSE(ink(44, 97)) << "the ball is clear of the top line";
    int dotColumn = -1;
    for (int x = 69; x < 80 && dotColumn < 0; ++x)
        if (ink(x, 103) && ink(x, 115))
            dotColumn = x;
    ASSERT_GE(dotColumn, 0) << "the dots in the spaces around the F line";
    EXPECT_FALSE(ink(dotColumn, 109)) << "the F line runs between the dots";
    for (int y = 145; y < 206; ++y)
        for (int x = 31; x < 128; ++x)
            ASSERT_FALSE(ink(x, y) && staff.pixel(x, y) != StaffLine) << x << "," << y;
}

TEST_F(StaffArtTest, StaffLinesBarsAndLedgerLinesSitOnTheirRowsAndColumns) {
    for (int index : {0, 12}) {
        SCOPED_TRACE(index);
        const QImage& staff = picture(index);
        for (int row : StaffRows) {
            for (int x = 30; x <= 246; ++x) {
                if (!inClef(x)) {
                    ASSERT_EQ(staff.pixel(x, row), StaffLine) << x << "," << row;
                }
            }
            EXPECT_EQ(staff.pixel(29, row), White);
            EXPECT_EQ(staff.pixel(247, row), White);
            EXPECT_EQ(staff.pixel(100, row - 1), White);
            EXPECT_EQ(staff.pixel(100, row + 1), White);
        }
        for (int y = 97; y <= 145; ++y) {
            EXPECT_EQ(staff.pixel(30, y), StaffLine) << y;
            EXPECT_EQ(staff.pixel(233, y), StaffLine) << y;
            for (int x = 240; x <= 246; ++x)
                EXPECT_EQ(staff.pixel(x, y), StaffLine) << x << "," << y;
            EXPECT_EQ(staff.pixel(232, y) == White, y % 12 != 1) << y; // only lines cross
        }
        EXPECT_EQ(staff.pixel(30, 96), White);
        EXPECT_EQ(staff.pixel(243, 146), White);
        for (int row : LedgerRows) {
            for (int x = StaffGeometry::LedgerLeft; x <= StaffGeometry::LedgerRight; ++x)
                EXPECT_EQ(staff.pixel(x, row), index == 0 ? LedgerLine : White) << x << "," << row;
            EXPECT_EQ(staff.pixel(StaffGeometry::LedgerLeft - 1, row), White);
            EXPECT_EQ(staff.pixel(StaffGeometry::LedgerRight + 1, row), White);
        }
        for (int x = 0; x < 287; ++x)
            EXPECT_EQ(qAlpha(staff.pixel(x, 10)), 255); // opaque
    }
}

TEST_F(StaffArtTest, ClefFillsItsBoxNearTheLeftEnd) {
    const QImage& staff = picture(0);
    int left = 999, right = -1, top = 999, bottom = -1;
    for (int y = 0; y < staff.height(); ++y) {
        for (int x = 31; x < 128; ++x) {
            const QRgb p = staff.pixel(x, y);
            if (p == White || p == StaffLine || qGray(p) > 200)
                continue; // ground, lines and the faintest edge
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE(left, 41);
    EXPECT_LE(left, 42);
    EXPECT_GE(right, 67);
    EXPECT_LE(right, 68);
    EXPECT_GE(top, 85);
    EXPECT_LE(top, 86);
    EXPECT_GE(bottom, 162);
    EXPECT_LE(bottom, 163);
    // Its curl holds the G line: ink on the G line left and right of the centre.
    EXPECT_LT(qGray(staff.pixel(42, 133)), 128);
    EXPECT_LT(qGray(staff.pixel(67, 133)), 128);
}

TEST_F(StaffArtTest, MaskedPicturesAreDarkOnClearWithOpacity) {
    for (int index : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 18, 19}) {
        SCOPED_TRACE(index);
        const QImage& glyph = picture(index);
        // Clear pixels are white with opacity 0 (the double sharp's corners
        // are ink, the middle of its top edge is clear).
        const QPoint clear = index == 5 ? QPoint(5, 0) : QPoint(0, 0);
        EXPECT_EQ(glyph.pixel(clear), qRgba(255, 255, 255, 0));
        int ink = 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                const QRgb p = glyph.pixel(x, y);
                if (qAlpha(p) == 255 && qGray(p) < 60)
                    ++ink;
            }
        }
        EXPECT_GT(ink, 4);
    }
    // The head is a ring: its middle is clear, its sides are ink.
    const QImage& head = picture(1);
    const int middleRow = StaffGeometry::HeadHeight / 2;
    EXPECT_LT(qAlpha(head.pixel(StaffGeometry::HeadWidth / 2, middleRow)), 128);
    EXPECT_EQ(qAlpha(head.pixel(2, middleRow)), 255);
    EXPECT_EQ(qAlpha(head.pixel(StaffGeometry::HeadWidth - 3, middleRow)), 255);
    // A ringed digit is white and opaque inside the ring.
    EXPECT_EQ(picture(6).pixel(3, 7), qRgb(255, 255, 255));
    // The cover is plain white and opaque.
    for (QPoint p : {QPoint(0, 0), QPoint(33, 99), QPoint(17, 50)})
        EXPECT_EQ(picture(2).pixel(p), White);
}

} // namespace
