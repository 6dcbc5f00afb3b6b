#include "model/StaffGeometry.h"

#include "model/NoteSpelling.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

namespace {
// A natural owns the rows from its head top down to just above the next
// lower natural's head top.
constexpr int RowsPerNatural = 6;
} // namespace

std::string upperCased(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

void StaffGeometry::setStartTops(int headTop, int sharpTop, int flatTop, int doubleSharpTop) {
    m_baseTop = headTop;
    m_step = 6;
    m_sharpOffset = headTop - sharpTop;
    m_flatOffset = headTop - flatTop;
    m_doubleSharpOffset = doubleSharpTop - headTop;
    m_lowLedgerLimit = this->headTop("D2");
    m_highLedgerLimit = this->headTop("E3");
}

int StaffGeometry::headTop(std::string_view name) const {
    int result = -1;
    for (size_t i = 0; i < NaturalNotes.size(); ++i) {
        if (name.starts_with(NaturalNotes[i]))
            result = m_baseTop - static_cast<int>(i) * m_step;
    }
    return result;
}

int StaffGeometry::lowerCoverTop(std::string_view low, int headHeight) const {
    const int top = headTop(upperCased(low));
    return std::max(top, m_lowLedgerLimit) + headHeight - 3;
}

int StaffGeometry::upperCoverBottom(std::string_view high) const {
    const int top = headTop(upperCased(high));
    return top < m_highLedgerLimit ? top + 3 : m_highLedgerLimit - 2;
}

// Lower naturals are written first, so where rows are shared (a step below
// six) the higher natural wins.
std::string_view StaffGeometry::noteAtRow(int y) const {
    std::string_view found;
    for (const std::string_view name : NaturalNotes) {
        const int top = headTop(name);
        if (y >= top && y < top + RowsPerNatural)
            found = name;
    }
    return found;
}

std::string StaffGeometry::writtenNoteAt(int x, int y) const {
    std::string name(noteAtRow(y));
    if (name.empty())
        return name;
    if (x < HeadLeft)
        name += 'f';
    else if (x > HeadLeft + HeadWidth)
        name += 's';
    return name;
}

} // namespace kelvaro
