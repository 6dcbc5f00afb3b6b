#include "model/StaffGeometry.h"

#include "model/InstrumentPresets.h"
#include "model/NoteSpelling.h"
#include "model/Spelling.h"
#include "model/SpellingTable.h"

#include "NaturalNotes.h"
#include "WritableSpellings.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace kelvaro;
using namespace kelvaro::testing;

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

StaffGeometry staffOf(const char* preset) {
    StaffGeometry geometry;
    geometry.setInstrument(makeInstrument({preset, {}, 0, 0}));
    return geometry;
}

TEST(StaffGeometry, EachInstrumentGetsTheStaffItsNotesFit) {
    const struct {
        const char* preset;
        int capo;
        StaffLayout layout;
    } cases[] = {
        {"guitar", 0, StaffLayout::Treble},
        {"guitar-open-e", 0, StaffLayout::Treble},
        {"ukulele", 0, StaffLayout::Treble},
        {"ukulele-low-g", 0, StaffLayout::Treble},
        // D3 (written) needs a fourth ledger line below, and so does its E3
        // spelt D double sharp behind a capo at the second fret; at the
        // third, F3 is spelt on E at the lowest.
        {"guitar-drop-d", 0, StaffLayout::LowTreble},
        {"guitar-drop-d", 2, StaffLayout::LowTreble},
        {"guitar-drop-d", 3, StaffLayout::Treble},
        {"guitar-half-step-down", 0, StaffLayout::LowTreble}, // spelt D sharp
        {"guitar7", 0, StaffLayout::LowTreble},
        {"guitar8", 0, StaffLayout::LowTreble},
        {"bass4", 0, StaffLayout::Bass},
        {"bass6", 0, StaffLayout::Bass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.preset << " capo " << c.capo);
        StaffGeometry geometry;
        geometry.setInstrument(makeInstrument({c.preset, {}, 0, c.capo}));
        EXPECT_EQ(geometry.layout(), c.layout);
        EXPECT_EQ(geometry.clef(), c.layout == StaffLayout::Bass ? Clef::Bass : Clef::Treble);
    }
    // Back to the guitar, every default returns.
    StaffGeometry geometry = staffOf("bass5");
    geometry.setInstrument(Instrument::standardGuitar());
    const StaffGeometry defaults;
    EXPECT_EQ(geometry.lowLedgerLimit(), defaults.lowLedgerLimit());
    EXPECT_EQ(geometry.highLedgerLimit(), defaults.highLedgerLimit());
    EXPECT_EQ(geometry.headTop("E1"), 182);
    EXPECT_EQ(geometry.headTop("E6"), -1);
}

// Rows are those of the treble staff's heads: the bass staff's lines lie on
// the treble's, the low treble staff thirty rows higher.
TEST(StaffGeometry, HeadsAndLedgerLinesOfEachStaff) {
    const struct {
        const char* preset;
        const char* name;
        int top;
        int ledgers;
        bool ottava;
    } cases[] = {
        {"guitar", "E1", 182, -3, false},   // open low E: below the third line below
        {"guitar", "E5", 14, 6, false},     // fret 24: above the sixth line above
        {"guitar", "E2", 140, 0, false},    // on the bottom line
        {"guitar8", "F0S", 188, -6, false}, // the eighth string: below the sixth line
        {"guitar8", "E2", 110, 0, false},   // the bottom line, raised
        {"guitar8", "A4", 8, 4, false},     // the highest without the octave line
        {"guitar8", "B4", 44, 1, true},     // written B5 under the line
        {"guitar8", "E5", 26, 3, true},     // fret 24 of the first string
        {"guitar7", "B0", 170, -5, false},  // the seventh string, on the fifth line
        {"guitar7-drop-a", "A0", 176, -5, false},
        {"bass5", "B-1", 170, -2, false}, // below the second line below
        {"bass4", "E0", 152, -1, false},  // open E on the first line below
        {"bass4", "G0", 140, 0, false},   // the bottom line is G
        {"bass4", "A1", 92, 0, false},    // the top line is A
        {"bass4", "G3", 14, 6, false},    // fret 24 of the G string
        {"bass6", "C4", 38, 4, true},     // fret 24 of the C string, as C5 under the line
        {"bass6", "A3F", 50, 3, true},
        {"ukulele", "C2", 152, -1, false}, // middle C on its ledger line
        {"ukulele", "C4", 68, 2, false},   // the A string's fifteenth fret
        {"ukulele-low-g", "G1", 170, -2, false},
        {"guitar8", "E0", -1, 0, false}, // below the staff's range
        {"bass6", "F4", -1, 0, false},   // above it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.preset << " " << c.name);
        const StaffGeometry geometry = staffOf(c.preset);
        EXPECT_EQ(geometry.headTop(c.name), c.top);
        EXPECT_EQ(geometry.ledgerLines(c.name), c.ledgers);
        EXPECT_EQ(geometry.underOttava(c.name), c.ottava);
    }
}

// Every spelling of every position an instrument can play is on its staff.
TEST(StaffGeometry, EveryWrittenNoteOfEveryPresetIsOnItsStaff) {
    for (const InstrumentPreset& preset : instrumentPresets()) {
        SCOPED_TRACE(preset.keyword);
        const Instrument instrument = makeInstrument({std::string(preset.keyword), {}, 24, 0});
        StaffGeometry geometry;
        geometry.setInstrument(instrument);
        const SpellingTable table(instrument);
        for (int s = 1; s <= instrument.strings(); ++s)
            for (int fret = 0; fret <= instrument.frets; ++fret)
                for (const Spelling& written : table.spellingsAt({s, fret})) {
                    const std::string spelling = written.text();
                    const int top = geometry.headTop(upperCased(spelling));
                    ASSERT_GE(top, 1) << spelling;
                    ASSERT_LE(top + StaffGeometry::HeadHeight, 202) << spelling;
                    if (geometry.underOttava(upperCased(spelling))) {
                        ASSERT_GE(top - StaffGeometry::OttavaAboveHead, 1) << spelling;
                    }
                }
    }
}

// What the pointer writes is shown where it points, on either clef, and
// covers exactly the naturals written without the octave line.
TEST(StaffGeometry, PointerWritesWhatItsRowShowsOnEveryStaff) {
    for (const char* preset : {"guitar", "guitar8", "bass5", "ukulele"}) {
        SCOPED_TRACE(preset);
        const StaffGeometry geometry = staffOf(preset);
        int lowest = 999, highest = -999;
        for (int y = 0; y < 204; ++y) {
            const std::string natural = geometry.noteAtRow(y);
            if (natural.empty())
                continue;
            const int top = geometry.headTop(natural);
            EXPECT_TRUE(y >= top && y < top + 6) << y << " " << natural;
            EXPECT_FALSE(geometry.underOttava(natural)) << natural;
            const int step = Spelling::parse(natural)->staffStep();
            lowest = std::min(lowest, step);
            highest = std::max(highest, step);
            EXPECT_EQ(geometry.writtenNoteAt(StaffGeometry::HeadLeft - 1, y), natural + "f");
        }
        EXPECT_EQ(lowest, geometry.lowestStep());
        EXPECT_EQ(highest, geometry.highestPlainStep());
    }
    EXPECT_EQ(staffOf("bass5").writtenNoteAt(140, 170), "B-1");
    EXPECT_EQ(staffOf("guitar8").writtenNoteAt(160, 190), "F0s");
}

using Reach = StaffGeometry::PointerReach;

// The pointer passing over the highest plain note goes on under the octave
// line, where each row writes the note an octave above its plain one, and
// comes back out below the lowest note written there.
TEST(StaffGeometry, AboveTheHighestPlainNoteThePointerWritesUnderTheOctaveLine) {
    const struct {
        const char* preset;
        std::vector<std::pair<int, const char*>> moves; // row, note written
    } cases[] = {
        // Plain G3 at row 14; E4 to A3 under the line on the rows of E3 to A2.
        {"bass6",
         {{16, "G3"},
          {10, "E4"},
          {28, "E4"},
          {40, "C4"},
          {52, "A3"},
          {58, "G2"},
          {52, "A2"},
          {16, "G3"},
          {4, "E4"},
          {16, "E4"}}},
        // Plain A4 at row 8; F5 to B4 under the line on the rows of F4 to B3.
        {"guitar8",
         {{10, "A4"}, {3, "F5"}, {22, "F5"}, {34, "D5"}, {46, "B4"}, {52, "A3"}, {46, "B3"}}},
        // No octave line on the guitar's own staff: nothing above E5.
        {"guitar", {{16, "E5"}, {10, ""}, {16, "E5"}, {100, "E3"}}},
    };
    for (const auto& c : cases) {
        const StaffGeometry geometry = staffOf(c.preset);
        Reach reach = Reach::Plain;
        int move = 0;
        for (const auto& [row, note] : c.moves) {
            SCOPED_TRACE(::testing::Message()
                         << c.preset << " move " << ++move << " to row " << row);
            reach = geometry.reachAt(row, reach);
            const std::string written =
                geometry.writtenNoteAt(StaffGeometry::HeadLeft + 4, row, reach);
            EXPECT_EQ(written, note);
            EXPECT_EQ(reach == Reach::Ottava, !written.empty() && geometry.underOttava(written));
        }
    }
}

// Every note the pointer writes as it sweeps the staff, up from the bottom
// row to the top and down again, left of the head, on it and right of it.
std::set<std::string> sweptNotes(const StaffGeometry& geometry) {
    std::set<std::string> notes;
    for (const int x : {StaffGeometry::HeadLeft - 1, StaffGeometry::HeadLeft + 4,
                        StaffGeometry::HeadLeft + StaffGeometry::HeadWidth + 1}) {
        Reach reach = Reach::Plain;
        const auto visit = [&](int y) {
            reach = geometry.reachAt(y, reach);
            const std::string note = geometry.writtenNoteAt(x, y, reach);
            if (note.empty())
                return;
            notes.insert(note);
            // Where it is shown: on the pointer's row, but for the highest
            // note, which the rows above its own also write.
            const int top = geometry.headTop(note);
            if (note != geometry.writtenNoteAt(x, 0, Reach::Ottava)) {
                EXPECT_TRUE(y >= top && y < top + 6) << note << " at row " << y;
            }
        };
        for (int y = 203; y >= 0; --y)
            visit(y);
        for (int y = 0; y < 204; ++y)
            visit(y);
    }
    return notes;
}

// A Write note answer can be written on the lower staffs up to their highest
// frets, with the octave line where it takes one.
TEST(StaffGeometry, ThePointerWritesEveryNoteOfTheLowerStaffsInstruments) {
    // A guitar of 24 frets reaches F flat 7, above its own staff.
    for (const char* preset : {"guitar8", "bass6", "guitar7-drop-a", "bass4", "guitar"}) {
        SCOPED_TRACE(preset);
        const Instrument instrument = makeInstrument({preset, {}, 24, 0});
        StaffGeometry geometry;
        geometry.setInstrument(instrument);
        const std::set<std::string> swept = sweptNotes(geometry);
        for (const std::string& spelling : test::writableSpellings(instrument))
            EXPECT_TRUE(swept.contains(spelling)) << spelling;
    }
}

} // namespace
