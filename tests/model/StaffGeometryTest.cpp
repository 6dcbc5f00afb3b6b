#include "model/StaffGeometry.h"

#include "model/NoteSpelling.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(StaffGeometry, OffsetsFollowFromTheStartTops) {
    StaffGeometry geometry;
    geometry.setStartTops(170, 160, 150, 175);
    EXPECT_EQ(geometry.baseTop(), 170);
    EXPECT_EQ(geometry.step(), 6);
    EXPECT_EQ(geometry.sharpOffset(), 10);
    EXPECT_EQ(geometry.flatOffset(), 20);
    EXPECT_EQ(geometry.doubleSharpOffset(), 5);
    EXPECT_EQ(geometry.lowLedgerLimit(), 170 - 6 * 6);   // D2
    EXPECT_EQ(geometry.highLedgerLimit(), 170 - 14 * 6); // E3
    // The start places of the staff's pictures give the defaults.
    geometry.setStartTops(182, 173, 168, 183);
    const StaffGeometry defaults;
    EXPECT_EQ(geometry.sharpOffset(), defaults.sharpOffset());
    EXPECT_EQ(geometry.flatOffset(), defaults.flatOffset());
    EXPECT_EQ(geometry.doubleSharpOffset(), defaults.doubleSharpOffset());
    EXPECT_EQ(geometry.lowLedgerLimit(), defaults.lowLedgerLimit());
    EXPECT_EQ(geometry.highLedgerLimit(), defaults.highLedgerLimit());
}

TEST(StaffGeometry, HeadTopOfNames) {
    const struct {
        const char* name;
        int top;
    } cases[] = {
        {"E1", 182}, {"D2", 146}, {"E2", 140},  {"E3", 98},   {"G3", 86},
        {"A3", 80},  {"E5", 14},  {"F2S", 134}, {"B1F", 158}, {"G1FF", 170},
        {"e1", -1},  {"", -1},    {"E", -1},    {"X1", -1},   {"E6", -1},
    };
    const StaffGeometry geometry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(geometry.headTop(c.name), c.top);
    }
    for (size_t i = 0; i < NaturalNotes.size(); ++i)
        EXPECT_EQ(geometry.headTop(NaturalNotes[i]), 182 - 6 * static_cast<int>(i));
}

TEST(StaffGeometry, LedgerCoversFollowTheNote) {
    // The lower cover reaches from its top to row 202, the upper one from
    // row 1 to the row above its bottom edge.
    const struct {
        const char* behaviour;
        const char* note;
        int lowerTop;
        int upperBottom;
    } cases[] = {
        {"rest hides every ledger line", "d2", 155, 96},
        {"E3 is the highest without upper lines", "e3", 155, 96},
        {"C2 shows the line at 157", "c2", 161, 96},
        {"E1 shows all three lower lines", "E1", 191, 96},
        {"F1 shows all three lower lines", "f1", 185, 96},
        {"G3 keeps the line at 85 hidden", "G3", 155, 89},
        {"A3 shows the line at 85", "a3", 155, 83},
        {"E5 shows all six upper lines", "E5", 155, 17},
        {"a spelling finds its natural", "b1ff", 167, 96},
        {"an unknown name: lower at rest, upper open", "x9", 155, 2},
    };
    const StaffGeometry geometry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(geometry.lowerCoverTop(c.note), c.lowerTop);
        EXPECT_EQ(geometry.upperCoverBottom(c.note), c.upperBottom);
    }
}

TEST(StaffGeometry, EachNaturalOwnsTheSixRowsFromItsHeadTopDown) {
    const StaffGeometry geometry;
    for (int y : {-1, 0, 13, 188, 189, 400})
        EXPECT_EQ(geometry.noteAtRow(y), "") << y;
    // No gaps and no overlap: 29 names of six rows each.
    for (size_t n = 0; n < NaturalNotes.size(); ++n) {
        const int top = 182 - 6 * static_cast<int>(n);
        for (int y = top; y <= top + 5; ++y)
            EXPECT_EQ(geometry.noteAtRow(y), NaturalNotes[n]) << y;
    }
}

TEST(StaffGeometry, PointerWritesTheNoteUnderIt) {
    constexpr int headLeft = StaffGeometry::HeadLeft;
    constexpr int headEnd = StaffGeometry::HeadLeft + StaffGeometry::HeadWidth;
    const struct {
        const char* behaviour;
        int x, y;
        const char* written;
    } cases[] = {
        {"top row of E1", 140, 182, "E1"},
        {"bottom row of E1", 140, 187, "E1"},
        {"left of the head adds a flat", headLeft - 1, 184, "E1f"},
        {"right of the head adds a sharp", headEnd + 1, 184, "E1s"},
        {"the head's first column is natural", headLeft, 184, "E1"},
        {"the column after the head is natural", headEnd, 184, "E1"},
        {"below E1 is nothing", 140, 188, ""},
        {"top row of E5", 140, 14, "E5"},
        {"last row of E5", 20, 19, "E5f"},
        {"above E5 is nothing", 140, 13, ""},
        {"F2 with a flat", 100, 134, "F2f"},
    };
    const StaffGeometry geometry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(geometry.writtenNoteAt(c.x, c.y), c.written);
    }
}

} // namespace
