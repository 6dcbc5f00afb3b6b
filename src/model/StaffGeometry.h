#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

// Where a note sits in the staff picture. A natural's head top falls by
// StaffStep pixels per diatonic step from StaffBaseTop ("E1"); the signs sit
// at fixed offsets from the head; the two ledger covers are placed from the
// shown note's height. The pointer map turns a row of the staff picture back
// into a natural. The values come from the start positions of the staff's
// pictures (SetStaffConstants); the defaults are those positions' results.
class StaffGeometry {
public:
    static constexpr int PixelMapSize = 501; // StaffPixelNotes entries 0..500
    static constexpr int PixelMapOffset = 5; // entry i is pointer row i + 5

    int StaffBaseTop = 182;
    int StaffStep = 6;
    int SharpOffset = 9;
    int FlatOffset = 14;
    int DoubleSharpOffset = 1;
    int LowLedgerLimit = 146; // StaffTop("D2")
    int HighLedgerLimit = 98; // StaffTop("E3")

    // The constants from the start tops of the head and the signs; the
    // ledger limits follow from them.
    void SetStaffConstants(int headTop, int sharpTop, int flatTop, int doubleSharpTop);

    // Head top of the natural that name begins with (case-sensitive: pass an
    // upper-cased spelling), or -1.
    int StaffTop(std::string_view name) const;

    // Top of the lower ledger cover for the lowest note shown (any case);
    // the cover reaches down to the container's last row but one.
    int LowerCoverTop(std::string_view low, int headHeight) const;
    // Bottom edge (first row below) of the upper ledger cover for the
    // highest note shown (any case); the cover starts at row 1.
    int UpperCoverBottom(std::string_view high) const;

    // StaffPixelNotes: empty every entry, or fill each natural's six rows.
    void EmptyStaffPixelMap();
    void BuildStaffPixelMap();
    const std::string& StaffPixelNote(int index) const; // empty outside 0..500
    // The natural chosen by the pointer at row y of the staff picture.
    const std::string& NoteAtRow(int y) const { return StaffPixelNote(y - PixelMapOffset); }

    // The note written by the pointer at (x, y): the natural of row y, with
    // "f" left of the head's columns and "s" right of them; empty off the
    // notes.
    std::string WrittenNoteAt(int x, int y, int headLeft, int headWidth) const;

private:
    std::array<std::string, PixelMapSize> m_pixelNotes{};
};

// The spelling with its letters in upper case ("f1s" -> "F1S").
std::string UpperCased(std::string_view text);

} // namespace kelvaro
