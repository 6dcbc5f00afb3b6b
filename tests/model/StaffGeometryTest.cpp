#include "StaffGeometry.h"

#include "NoteSpelling.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

StaffGeometry builtGeometry() {
    StaffGeometry geometry;
    geometry.SetStaffConstants(182, 173, 168, 183); // the pictures' start tops
    geometry.EmptyStaffPixelMap();
    geometry.BuildStaffPixelMap();
    return geometry;
}

TEST(StaffGeometry, ConstantsFollowFromTheStartPositions) {
    StaffGeometry geometry;
    geometry.StaffBaseTop = 0; // prove they are set, not defaulted
    geometry.SetStaffConstants(182, 173, 168, 183);
    EXPECT_EQ(geometry.StaffBaseTop, 182);
    EXPECT_EQ(geometry.StaffStep, 6);
    EXPECT_EQ(geometry.SharpOffset, 9);
    EXPECT_EQ(geometry.FlatOffset, 14);
    EXPECT_EQ(geometry.DoubleSharpOffset, 1);
    EXPECT_EQ(geometry.LowLedgerLimit, 146);
    EXPECT_EQ(geometry.HighLedgerLimit, 98);
}

TEST(StaffGeometry, StaffTopOfNames) {
    const struct {
        const char* name;
        int top;
    } cases[] = {
        {"E1", 182}, {"D2", 146}, {"E2", 140},  {"E3", 98},   {"G3", 86},
        {"A3", 80},  {"E5", 14},  {"F2S", 134}, {"B1F", 158}, {"G1FF", 170},
        {"e1", -1},  {"", -1},    {"E", -1},    {"X1", -1},   {"E6", -1},
    };
    const StaffGeometry geometry = builtGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(geometry.StaffTop(c.name), c.top);
    }
    for (size_t i = 0; i < NaturalNotes.size(); ++i)
        EXPECT_EQ(geometry.StaffTop(NaturalNotes[i]), 182 - 6 * static_cast<int>(i));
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
    const StaffGeometry geometry = builtGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(geometry.LowerCoverTop(c.note, 12), c.lowerTop);
        EXPECT_EQ(geometry.UpperCoverBottom(c.note), c.upperBottom);
    }
    EXPECT_EQ(geometry.LowerCoverTop("d2", 12), 155);
    EXPECT_EQ(geometry.UpperCoverBottom("e3"), 96);
}

TEST(StaffGeometry, PixelMapFillsEachNaturalsSixRows) {
    StaffGeometry geometry = builtGeometry();
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(geometry.StaffPixelNote(i), "") << i;
    for (int i = 183; i <= 500; ++i)
        EXPECT_EQ(geometry.StaffPixelNote(i), "") << i;
    EXPECT_EQ(geometry.StaffPixelNote(-1), "");
    EXPECT_EQ(geometry.StaffPixelNote(501), "");
    for (int i = 9; i <= 14; ++i)
        EXPECT_EQ(geometry.StaffPixelNote(i), "E5") << i;
    for (int i = 177; i <= 182; ++i)
        EXPECT_EQ(geometry.StaffPixelNote(i), "E1") << i;
    // No gaps and no overlap: 29 names of six rows each.
    for (size_t n = 0; n < NaturalNotes.size(); ++n) {
        const int top = 182 - 6 * static_cast<int>(n);
        for (int i = top - 5; i <= top; ++i)
            EXPECT_EQ(geometry.StaffPixelNote(i), NaturalNotes[n]) << i;
    }
    geometry.EmptyStaffPixelMap();
    EXPECT_EQ(geometry.StaffPixelNote(100), "");
}

TEST(StaffGeometry, PointerWritesTheNoteUnderIt) {
    const struct {
        const char* behaviour;
        int x, y;
        const char* written;
    } cases[] = {
        {"top row of E1", 140, 182, "E1"},
        {"bottom row of E1", 140, 187, "E1"},
        {"left of the head adds a flat", 129, 184, "E1f"},
        {"right of the head adds a sharp", 151, 184, "E1s"},
        {"head's first column is natural", 130, 184, "E1"},
        {"column 150 is natural", 150, 184, "E1"},
        {"below E1 is nothing", 140, 188, ""},
        {"top row of E5", 140, 14, "E5"},
        {"last row of E5", 20, 19, "E5f"},
        {"above E5 is nothing", 140, 13, ""},
        {"above the map", 140, 4, ""},
        {"below the map", 140, 506, ""},
        {"F2 with a flat", 100, 134, "F2f"},
    };
    const StaffGeometry geometry = builtGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(geometry.WrittenNoteAt(c.x, c.y, 130, 20), c.written);
    }
}

} // namespace
