#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// Where a note sits in the staff picture. A natural's head top falls by
// step() pixels per diatonic step from baseTop() ("E1"); the signs sit at
// fixed offsets from the head; the two ledger covers are placed from the
// shown note's height; a row of the picture maps back to a natural. The
// offsets come from the start places of the staff's pictures
// (setStartTops); the defaults are what those places give.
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

    // Head top of the natural that name begins with (case-sensitive: pass an
    // upper-cased spelling), or -1.
    int headTop(std::string_view name) const;

    // Top of the lower ledger cover for the lowest note shown (any case);
    // the cover reaches down to the staff's last row but one.
    int lowerCoverTop(std::string_view low, int headHeight = HeadHeight) const;
    // Bottom edge (first row below) of the upper ledger cover for the
    // highest note shown (any case); the cover starts at row 1.
    int upperCoverBottom(std::string_view high) const;

    // The natural chosen by the pointer at row y of the staff picture: each
    // natural owns the six rows from its head top down; empty elsewhere.
    std::string_view noteAtRow(int y) const;

    // The note written by the pointer at (x, y): the natural of row y, with
    // "f" left of the head's columns and "s" right of them; empty off the
    // notes.
    std::string writtenNoteAt(int x, int y) const;

private:
    int m_baseTop = 182;
    int m_step = 6;
    int m_sharpOffset = 9;
    int m_flatOffset = 14;
    int m_doubleSharpOffset = 1;
    int m_lowLedgerLimit = 146; // headTop("D2")
    int m_highLedgerLimit = 98; // headTop("E3")
};

// The spelling with its letters in upper case ("f1s" -> "F1S").
std::string upperCased(std::string_view text);

} // namespace kelvaro
