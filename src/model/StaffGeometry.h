#pragma once

#include "model/Instrument.h"

#include <string>
#include <string_view>

namespace kelvaro {

// How the staff lies for an instrument: the clef, where its five lines
// stand in the panel, and which notes are written plainly or under an
// octave line.
//   Treble     the treble clef where it has always stood: the written range
//              of a six-string guitar, E3..E7, with three ledger lines below
//              and six above (guitars, written an octave above their sound,
//              and ukuleles, written as they sound).
//   LowTreble  the treble staff five steps higher in the panel, for guitars
//              whose low strings reach below E3: six ledger lines below
//              (down to the F♯2 of an eight-string guitar), four above, and
//              the notes above the A over them written an octave lower
//              under an "8va" line, as engraved music does.
//   Bass       the bass clef (basses, written an octave above their sound)
//              on the treble's rows: three ledger lines below, six above,
//              and the notes above the G over them under an "8va" line.
enum class StaffLayout { Treble, LowTreble, Bass };

// Where a note sits in the staff picture. A natural's head top falls by
// step() pixels per diatonic step; the signs sit at fixed offsets from the
// head; the two ledger covers are placed from the shown note's height; a
// row of the picture maps back to a natural. The offsets come from the
// start places of the staff's pictures (setStartTops); the defaults are
// what those places give. baseTop() is the head top of the treble clef's
// E1 (written E3) in the Treble layout: every layout's rows are measured
// from it.
//
// Names here are spellings with their letter in upper case ("E1", "F0S",
// "B-1F"): the natural is the letter and the octave, the rest its signs.
//
// The head's columns and the ledger lines' columns are drawn by the picture
// generator and placed by the staff view from the constants here.
class StaffGeometry {
public:
    // Every ledger line runs across these columns of the staff picture.
    static constexpr int LedgerLeft = 128;
    static constexpr int LedgerRight = 150;
    // The whole-note head, centred on the ledger lines and narrow enough to
    // leave three pixels of line showing on each side: with less, a head on
    // a ledger line reads as one in the space beside it.
    static constexpr int HeadWidth = 17;
    static constexpr int HeadHeight = 12;
    static constexpr int HeadLeft = (LedgerLeft + LedgerRight + 1 - HeadWidth) / 2;
    static constexpr int LedgerShownBesideHead = 3;
    static_assert(HeadLeft - LedgerLeft >= LedgerShownBesideHead);
    static_assert(LedgerRight - (HeadLeft + HeadWidth - 1) >= LedgerShownBesideHead);
    // The rows the LowTreble layout's lines stand above the Treble one's.
    static constexpr int LowTrebleRaise = 30;
    // The "8va" sign's place: its left edge from the head's, its top above
    // the head's top; clear of the signs left of the head and of the string
    // number right of it.
    static constexpr int OttavaLeftOfHead = 1;
    static constexpr int OttavaAboveHead = 17;

    int baseTop() const { return m_baseTop; }
    int step() const { return m_step; }
    int sharpOffset() const { return m_sharpOffset; }
    int flatOffset() const { return m_flatOffset; }
    int doubleSharpOffset() const { return m_doubleSharpOffset; }
    int lowLedgerLimit() const { return m_lowLedgerLimit; }
    int highLedgerLimit() const { return m_highLedgerLimit; }

    // The offsets from the start tops of the head and the signs; the ledger
    // limits follow from them.
    void setStartTops(int headTop, int sharpTop, int flatTop, int doubleSharpTop);

    // The layout for an instrument's clef and the written range of its
    // playable positions; the Treble layout by default.
    void setInstrument(const Instrument& instrument);
    void setLayout(StaffLayout layout);
    StaffLayout layout() const { return m_layout; }
    Clef clef() const { return m_layout == StaffLayout::Bass ? Clef::Bass : Clef::Treble; }

    // The naturals the staff writes, as staff steps (Spelling::staffStep):
    // plainly up to highestPlainStep(), under the octave line above it.
    int lowestStep() const { return m_lowestStep; }
    int highestPlainStep() const { return m_highestPlainStep; }
    int highestStep() const { return m_highestStep; }
    // The staff steps of the bottom and the middle line.
    int bottomLineStep() const;
    int middleLineStep() const { return bottomLineStep() + 4; }

    // Head top of the natural that name begins with (case-sensitive: pass an
    // upper-cased spelling), or -1 off the staff's naturals. A note under
    // the octave line sits an octave below its own place.
    int headTop(std::string_view name) const;
    // Whether the note is written an octave lower under an "8va" line.
    bool underOttava(std::string_view name) const;
    // The ledger lines a note is written with: negative below the staff,
    // positive above it, 0 within it or off the staff's naturals.
    int ledgerLines(std::string_view name) const;

    // Top of the lower ledger cover for the lowest note shown (any case);
    // the cover reaches down to the staff's last row but one.
    int lowerCoverTop(std::string_view low, int headHeight = HeadHeight) const;
    // Bottom edge (first row below) of the upper ledger cover for the
    // highest note shown (any case); the cover starts at row 1.
    int upperCoverBottom(std::string_view high) const;

    // Where the pointer writes. A note under the octave line shares its
    // rows with the note an octave below it, written plainly, so the
    // pointer reaches the notes under the line from above: passing over the
    // highest plain note takes it under the line, where every row writes the
    // note an octave above its plain one (the highest note above them all),
    // until it falls below the lowest of them. Staffs without an octave line
    // are written plainly throughout.
    enum class PointerReach { Plain, Ottava };
    // The reach of the pointer come to row y from one in `before`.
    PointerReach reachAt(int y, PointerReach before) const;
    bool hasOttavaReach() const { return m_highestStep > m_highestPlainStep; }

    // The natural chosen by the pointer at row y of the staff picture: each
    // natural written plainly owns the six rows from its head top down;
    // empty elsewhere. Under the octave line, the natural an octave above,
    // up to the highest the staff writes.
    std::string noteAtRow(int y, PointerReach reach = PointerReach::Plain) const;

    // The note written by the pointer at (x, y): the natural of row y, with
    // "f" left of the head's columns and "s" right of them; empty off the
    // notes.
    std::string writtenNoteAt(int x, int y, PointerReach reach = PointerReach::Plain) const;

private:
    // The staff step of the natural a name begins with, if the staff
    // writes it.
    bool stepOf(std::string_view name, int& step) const;
    int plainHeadTop(int step) const;
    // The plain natural owning row y, or lowestStep() - 1 off them.
    int plainStepAtRow(int y) const;
    void updateLimits();

    StaffLayout m_layout = StaffLayout::Treble;
    int m_baseTop = 182;
    int m_step = 6;
    int m_sharpOffset = 9;
    int m_flatOffset = 14;
    int m_doubleSharpOffset = 1;
    int m_lowLedgerLimit = 146;  // head top of the space below the staff
    int m_highLedgerLimit = 98;  // head top of the space below the top line
    int m_lowestStep = 9;        // "E1"
    int m_highestPlainStep = 37; // "E5"
    int m_highestStep = 37;
};

// The spelling with its letters in upper case ("f1s" -> "F1S").
std::string upperCased(std::string_view text);

} // namespace kelvaro
