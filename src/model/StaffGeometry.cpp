#include "StaffGeometry.h"

#include "NoteSpelling.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

namespace {
const std::string NoNote;
} // namespace

std::string UpperCased(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

void StaffGeometry::SetStaffConstants(int headTop, int sharpTop, int flatTop, int doubleSharpTop) {
    StaffBaseTop = headTop;
    StaffStep = 6;
    SharpOffset = headTop - sharpTop;
    FlatOffset = headTop - flatTop;
    DoubleSharpOffset = doubleSharpTop - headTop;
    LowLedgerLimit = StaffTop("D2");
    HighLedgerLimit = StaffTop("E3");
}

int StaffGeometry::StaffTop(std::string_view name) const {
    int result = -1;
    for (size_t i = 0; i < NaturalNotes.size(); ++i) {
        if (name.starts_with(NaturalNotes[i]))
            result = StaffBaseTop - static_cast<int>(i) * StaffStep;
    }
    return result;
}

int StaffGeometry::LowerCoverTop(std::string_view low, int headHeight) const {
    const int a = StaffTop(UpperCased(low));
    return std::max(a, LowLedgerLimit) + headHeight - 3;
}

int StaffGeometry::UpperCoverBottom(std::string_view high) const {
    const int c = StaffTop(UpperCased(high));
    return c < HighLedgerLimit ? c + 3 : HighLedgerLimit - 2;
}

void StaffGeometry::EmptyStaffPixelMap() {
    for (auto& entry : m_pixelNotes)
        entry.clear();
}

void StaffGeometry::BuildStaffPixelMap() {
    for (const auto name : NaturalNotes) {
        const int t = StaffTop(name);
        for (int i = t - 5; i <= t; ++i) {
            if (i >= 0 && i < PixelMapSize)
                m_pixelNotes[static_cast<size_t>(i)] = std::string(name);
        }
    }
}

const std::string& StaffGeometry::StaffPixelNote(int index) const {
    if (index < 0 || index >= PixelMapSize)
        return NoNote;
    return m_pixelNotes[static_cast<size_t>(index)];
}

std::string StaffGeometry::WrittenNoteAt(int x, int y, int headLeft, int headWidth) const {
    std::string name = NoteAtRow(y);
    if (name.empty())
        return name;
    if (x < headLeft)
        name += 'f';
    else if (x > headLeft + headWidth)
        name += 's';
    return name;
}

} // namespace kelvaro
