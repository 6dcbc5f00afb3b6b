/*
 * Checks window placement as pure rectangle arithmetic, with no window or screen needed. Each
 * table row gives the free area, and for a companion window its owner too, with the exact
 * rectangle expected. Every result must also lie inside the free area, which guards against a
 * mistyped row.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by the argument's namespace, so it has to sit where QRect does, even in
// a Qt built with its own namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
QT_END_NAMESPACE

using namespace kelvaro;

namespace {

// Below the panel, y is 24 + (776 - 502) / 2 = 161. A side that does not fit is cut to the area,
// as 502 is to 400.
TEST(WindowPlacement, CentredInTheFreeAreaAndNeverBeyondIt) {
    const QSize window(802, 502);
    const struct {
        const char* name;
        QRect available;
        QRect placed;
    } cases[] = {
        {"a large screen", {0, 0, 1280, 800}, {239, 149, 802, 502}},
        {"below a top panel", {0, 24, 1280, 776}, {239, 161, 802, 502}},
        {"a screen left of the primary one", {-1280, 0, 1280, 800}, {-1041, 149, 802, 502}},
        {"a 640 x 480 screen", {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"640 x 480 below a panel", {0, 30, 640, 450}, {0, 30, 640, 450}},
        {"wide but low", {0, 0, 1024, 400}, {111, 0, 802, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = WindowPlacement::place(c.available, window);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.available.contains(placed));
    }
}

// The gap is 8 pixels: 100 + 802 + 8 = 910 on the right, 1000 - 8 - 760 = 232 on the left. With no
// room on either side it is centred on the owner: 239 + (802 - 760) / 2 = 260.
TEST(WindowPlacement, BesideItsOwnerWhereThereIsRoomElseOverIt) {
    const QSize progress(760, 620);
    const struct {
        const char* name;
        QRect owner;
        QRect available;
        QRect placed;
    } cases[] = {
        {"room on the right", {100, 100, 802, 502}, {0, 0, 1920, 1200}, {910, 100, 760, 620}},
        {"room on the left only", {1000, 100, 802, 502}, {0, 0, 1920, 1200}, {232, 100, 760, 620}},
        {"right, kept above the foot",
         {100, 700, 802, 502},
         {0, 0, 1920, 1200},
         {910, 580, 760, 620}},
        {"no room on either side", {239, 149, 802, 502}, {0, 0, 1280, 800}, {260, 90, 760, 620}},
        {"maximised owner", {0, 0, 1920, 1200}, {0, 0, 1920, 1200}, {580, 290, 760, 620}},
        {"a screen left of the primary one",
         {-1900, 50, 802, 502},
         {-1920, 0, 1920, 1080},
         {-1090, 50, 760, 620}},
        {"a screen lower than the window", {0, 0, 802, 502}, {0, 0, 1920, 600}, {810, 0, 760, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = WindowPlacement::beside(c.owner, progress, c.available);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(c.available.contains(placed));
    }
}

} // namespace
