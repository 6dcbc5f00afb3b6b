// The cursors the keyboard moves: where a sequence of keys ends, on the
// staff and on the fretboard as it is seen on the screen.
#include "app/FretboardKeyCursor.h"
#include "app/StaffKeyCursor.h"
#include "model/FretboardGeometry.h"
#include "model/Instrument.h"
#include "model/InstrumentPresets.h"
#include "model/StaffGeometry.h"

#include "WritableSpellings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kelvaro;

namespace {

// U/D move the note, - and + lower and raise its sign.
std::string written(const std::string& start, const std::string& keys,
                    const char* preset = "guitar") {
    StaffGeometry staff;
    staff.setInstrument(makeInstrument({preset, {}, 0, 0}));
    StaffKeyCursor cursor;
    cursor.setStaff(staff);
    for (const char key : keys) {
        using Key = StaffKeyCursor::Key;
        const Key k = key == 'U'   ? Key::Up
                      : key == 'D' ? Key::Down
                      : key == '-' ? Key::Lower
                                   : Key::Raise;
        cursor.press(k, start);
    }
    return cursor.spelling();
}

TEST(StaffKeyCursor, KeySequencesWriteTheExpectedNote) {
    const struct {
        const char* name;
        const char* start;
        const char* keys;
        const char* spelling;
    } cases[] = {
        {"the first arrow shows the middle line", "", "U", "B2"},
        {"later arrows step diatonically", "", "UUU", "D3"},
        {"down across the octave", "", "DDDDDDDD", "B1"},
        {"a sign applies at once", "", "+", "B2s"},
        {"flat, kept at one flat", "", "---", "B2f"},
        {"sharp, kept at one sharp", "", "+++", "B2s"},
        {"back to natural", "", "-+", "B2"},
        {"the sign stays while the note moves", "", "-UU", "D3f"},
        {"starts from the note shown", "E2f", "U", "E2f"},
        {"and moves from it", "E2f", "UU", "F2f"},
        {"a sharp shown is raised no further", "G2s", "+", "G2s"},
        {"a start of any case", "c3s", "D", "C3s"},
        {"a start that is no note starts at home", "x9", "D", "B2"},
        {"stops at the top of the staff", "D5", "UUUU", "E5"},
        {"stops at the bottom of the staff", "F1", "DDDD", "E1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.start, c.keys), c.spelling);
    }
}

// The keys reach what the pointer reaches on each staff, from its middle
// line.
TEST(StaffKeyCursor, EachStaffHasItsOwnHomeAndEnds) {
    const struct {
        const char* preset;
        const char* start;
        const char* keys;
        const char* spelling;
    } cases[] = {
        {"bass5", "", "U", "D1"},                // the bass staff's middle line
        {"bass5", "", "DDDDDDDDDDDDDDD", "G-1"}, // its lowest, below three ledger lines
        {"bass5", "b-1", "U", "B-1"},
        {"bass5", "b-1f", "DD", "A-1f"},
        // Past the highest plain note, on under the octave line to the
        // staff's last note.
        {"bass6", "G3", "UUU", "B3"},
        {"bass6", "G3", "UUUUUUUU", "E4"},
        {"bass6", "C4", "DDD", "A3"},
        {"guitar8", "", "DDDDDDDDDDDDDDDDDDDD", "F0"},
        {"guitar8", "G4", "UUUU", "C5"},
        {"guitar8", "E5f", "UUUU", "F5f"},
        {"guitar", "D5", "UUUU", "E5"}, // the guitar's staff has no octave line
        {"ukulele", "", "U", "B2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preset << " " << c.start << " " << c.keys);
        EXPECT_EQ(written(c.start, c.keys, c.preset), c.spelling);
    }
}

// A Write note answer can be written from the keys on the lower staffs up
// to their highest frets: Up from the middle line to the staff's last note
// and Down to its first, with each sign.
TEST(StaffKeyCursor, TheKeysWriteEveryNoteOfTheLowerStaffsInstruments) {
    using Key = StaffKeyCursor::Key;
    for (const char* preset : {"guitar8", "bass6", "guitar7-drop-a", "bass4", "guitar"}) {
        SCOPED_TRACE(preset);
        const Instrument instrument = makeInstrument({preset, {}, 24, 0});
        StaffGeometry staff;
        staff.setInstrument(instrument);
        std::set<std::string> reached;
        for (const Key sign : {Key::Lower, Key::Up, Key::Raise})
            for (const Key way : {Key::Up, Key::Down}) {
                StaffKeyCursor cursor;
                cursor.setStaff(staff);
                cursor.press(sign);
                std::string last;
                while (cursor.spelling() != last) {
                    last = cursor.spelling();
                    reached.insert(last);
                    cursor.press(way);
                }
            }
        for (const std::string& spelling : test::writableSpellings(instrument))
            EXPECT_TRUE(reached.contains(spelling)) << spelling;
    }
}

TEST(StaffKeyCursor, HiddenItWritesNothingAndStartsAgain) {
    StaffKeyCursor cursor;
    EXPECT_EQ(cursor.spelling(), "");
    cursor.press(StaffKeyCursor::Key::Up);
    cursor.press(StaffKeyCursor::Key::Up);
    cursor.hide();
    EXPECT_FALSE(cursor.shown());
    EXPECT_EQ(cursor.spelling(), "");
    cursor.press(StaffKeyCursor::Key::Down, "G2");
    EXPECT_EQ(cursor.spelling(), "G2");
}

// L/R/U/D as seen on the screen, 0-9 a string number.
std::optional<Position> chosen(const Skin& skin, bool leftHanded, std::optional<Position> start,
                               const std::string& keys) {
    FretboardGeometry geometry(skin);
    geometry.setSize(800, 500);
    geometry.setLeftHanded(leftHanded);
    const auto board =
        FretboardKeyCursor::Board::of(geometry, Instrument::standardGuitar(), skin.lastFret);
    FretboardKeyCursor cursor;
    using Direction = FretboardKeyCursor::Direction;
    for (const char key : keys) {
        if (key >= '0' && key <= '9') {
            cursor.jumpToString(key - '0', board, start);
            continue;
        }
        const Direction d = key == 'L'   ? Direction::Left
                            : key == 'R' ? Direction::Right
                            : key == 'U' ? Direction::Up
                                         : Direction::Down;
        cursor.move(d, board, start);
    }
    return cursor.position();
}

// A neck of any count of strings, laid out plainly: string 1 on top, the
// nut on the left, every position a 10-pixel square.
FretboardKeyCursor::Board gridBoard(int strings, int firstFret, int lastFret) {
    return {[](Position p) {
                return FretRect{p.fret * 10, p.string * 10, p.fret * 10 + 10, p.string * 10 + 10};
            },
            strings, firstFret, lastFret};
}

TEST(FretboardKeyCursor, KeySequencesEndOnTheExpectedPosition) {
    const struct {
        const char* name;
        bool leftHanded;
        std::optional<Position> start;
        const char* keys;
        Position expected;
    } cases[] = {
        {"the first arrow shows the start", false, Position{3, 5}, "R", {3, 5}},
        {"right goes up the neck", false, Position{3, 5}, "RRR", {3, 7}},
        {"left goes to the nut", false, Position{3, 5}, "LLL", {3, 3}},
        {"left-handed, right goes to the nut", true, Position{3, 5}, "RRR", {3, 3}},
        {"left-handed, left goes up the neck", true, Position{3, 5}, "LLL", {3, 7}},
        {"up is the thinner string, on top", false, Position{3, 5}, "UU", {2, 5}},
        {"down is the thicker string", false, Position{3, 5}, "DDD", {5, 5}},
        {"left-handed, up and down stay", true, Position{3, 5}, "DDDDD", {6, 5}},
        {"the open string at the nut's edge", false, Position{1, 1}, "LLLL", {1, 0}},
        {"left-handed, the nut is on the right", true, Position{1, 1}, "RRRR", {1, 0}},
        {"the top string is the edge", false, Position{1, 4}, "UUU", {1, 4}},
        {"a number jumps at once, keeping the fret", false, Position{3, 7}, "6", {6, 7}},
        {"jumps after moves", true, Position{3, 7}, "LL1", {1, 8}},
        {"jump, then move along the new string", false, Position{2, 2}, "5RR", {5, 4}},
        {"numbers off the strings are ignored", false, Position{2, 2}, "U09", {2, 2}},
        {"without a start, the first string's open note", false, std::nullopt, "D", {1, 0}},
    };
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << skin->keyword << ": " << c.name);
            EXPECT_EQ(chosen(*skin, c.leftHanded, c.start, c.keys), c.expected);
        }
}

// Each skin stops at its own last fret.
TEST(FretboardKeyCursor, StopsAtTheSkinsLastFret) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        for (const bool left : {false, true}) {
            SCOPED_TRACE(::testing::Message() << skin->keyword << (left ? " left" : " right"));
            const std::string upTheNeck(30, left ? 'L' : 'R');
            EXPECT_EQ(chosen(*skin, left, Position{4, 0}, upTheNeck),
                      (Position{4, skin->lastFret}));
        }
}

TEST(FretboardKeyCursor, HiddenItKeepsItsPlaceForNextTime) {
    FretboardGeometry geometry;
    geometry.setSize(800, 500);
    const auto board = FretboardKeyCursor::Board::of(geometry, Instrument::standardGuitar(), 19);
    FretboardKeyCursor cursor;
    cursor.move(FretboardKeyCursor::Direction::Right, board, Position{4, 9});
    cursor.move(FretboardKeyCursor::Direction::Right, board);
    cursor.hide();
    EXPECT_EQ(cursor.position(), std::nullopt);
    cursor.move(FretboardKeyCursor::Direction::Left, board);
    EXPECT_EQ(cursor.position(), (Position{4, 10}));
    cursor.hide();
    cursor.move(FretboardKeyCursor::Direction::Left, board, Position{2, 3}); // a new start wins
    EXPECT_EQ(cursor.position(), (Position{2, 3}));
}

// The string keys reach as far as the neck's strings, and no further.
TEST(FretboardKeyCursor, StringKeysFollowTheNecksStrings) {
    const struct {
        int strings;
        int key;
        bool taken;
        Position expected;
    } cases[] = {
        {8, 7, true, {7, 5}},  {8, 8, true, {8, 5}},  {8, 9, false, {3, 5}}, {6, 6, true, {6, 5}},
        {6, 7, false, {3, 5}}, {6, 8, false, {3, 5}}, {4, 5, false, {3, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strings << " strings, key " << c.key);
        const auto board = gridBoard(c.strings, 0, 24);
        FretboardKeyCursor cursor;
        cursor.move(FretboardKeyCursor::Direction::Down, board, Position{3, 5});
        EXPECT_EQ(cursor.jumpToString(c.key, board), c.taken);
        EXPECT_EQ(cursor.position(), c.expected);
    }
    // Down stops at the last string of the neck.
    const auto eight = gridBoard(8, 0, 24);
    FretboardKeyCursor cursor;
    cursor.move(FretboardKeyCursor::Direction::Down, eight, Position{6, 2});
    for (int i = 0; i < 4; ++i)
        cursor.move(FretboardKeyCursor::Direction::Down, eight);
    EXPECT_EQ(cursor.position(), (Position{8, 2}));
}

// Below a capo there is nothing to stand on: the cursor starts at the
// capo's fret and stops there on the way to the nut.
TEST(FretboardKeyCursor, StaysAtOrAboveTheCapo) {
    const auto board = gridBoard(6, 3, 19);
    FretboardKeyCursor cursor;
    cursor.move(FretboardKeyCursor::Direction::Left, board, Position{2, 1});
    EXPECT_EQ(cursor.position(), (Position{1, 3}));
    cursor.hide();
    cursor.move(FretboardKeyCursor::Direction::Left, board, Position{2, 5});
    for (int i = 0; i < 5; ++i)
        cursor.move(FretboardKeyCursor::Direction::Left, board);
    EXPECT_EQ(cursor.position(), (Position{2, 3}));
}

} // namespace
