#include "model/StaffGeometry.h"

#include "model/Spelling.h"
#include "model/SpellingTable.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace kelvaro {

namespace {
// A natural owns the rows from its head top down to just above the next
// lower natural's head top.
constexpr int RowsPerNatural = 6;
constexpr int StepsPerOctave = 7;
// The staff steps of the naturals each clef's layout places on the row of
// the treble clef's E1 (three ledger lines below the staff), and of its
// bottom line.
constexpr int TrebleBaseStep = 9;    // "E1", written E3
constexpr int BassBaseStep = -3;     // "G-1", written G1
constexpr int TrebleBottomLine = 16; // "E2", written E4
constexpr int BassBottomLine = 4;    // "G0", written G2
constexpr int LinesOnTheStaff = 8;   // steps from the bottom line to the top one

struct LayoutRange {
    int lowest, highestPlain, highest;
};

LayoutRange rangeOf(StaffLayout layout) {
    switch (layout) {
    case StaffLayout::LowTreble:
        // F0 below the sixth ledger line to A4 above the fourth; up to F5
        // under the octave line, which still fits above its head.
        return {3, 33, 38};
    case StaffLayout::Bass:
        // G-1 below the third ledger line to G3 above the sixth; up to E4
        // (a six-string bass reaches C4) under the octave line.
        return {-3, 25, 30};
    case StaffLayout::Treble:
        break;
    }
    // E1 below the third ledger line to E5 above the sixth: nothing higher.
    return {9, 37, 37};
}

// The lowest and highest natural the written spellings of an instrument's
// playable positions use.
std::pair<int, int> writtenSteps(const Instrument& instrument) {
    const SpellingTable table(instrument);
    int low = INT_MAX, high = INT_MIN;
    for (int s = 1; s <= instrument.strings(); ++s) {
        for (int fret = instrument.firstFret(); fret <= instrument.frets; ++fret) {
            for (const Spelling& spelling : table.spellingsAt({s, fret})) {
                low = std::min(low, spelling.staffStep());
                high = std::max(high, spelling.staffStep());
            }
        }
    }
    return {low, high};
}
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
    updateLimits();
}

void StaffGeometry::setInstrument(const Instrument& instrument) {
    if (instrument.clef == Clef::Bass) {
        setLayout(StaffLayout::Bass);
        return;
    }
    const auto [low, high] = writtenSteps(instrument);
    const LayoutRange treble = rangeOf(StaffLayout::Treble);
    const bool fits = low >= treble.lowest && high <= treble.highest;
    setLayout(fits ? StaffLayout::Treble : StaffLayout::LowTreble);
}

void StaffGeometry::setLayout(StaffLayout layout) {
    m_layout = layout;
    const LayoutRange range = rangeOf(layout);
    m_lowestStep = range.lowest;
    m_highestPlainStep = range.highestPlain;
    m_highestStep = range.highest;
    updateLimits();
}

int StaffGeometry::bottomLineStep() const {
    return m_layout == StaffLayout::Bass ? BassBottomLine : TrebleBottomLine;
}

// The covers hide what lies beyond the spaces just outside the staff.
void StaffGeometry::updateLimits() {
    m_lowLedgerLimit = plainHeadTop(bottomLineStep() - 1);
    m_highLedgerLimit = plainHeadTop(bottomLineStep() + LinesOnTheStaff - 1);
}

int StaffGeometry::plainHeadTop(int step) const {
    switch (m_layout) {
    case StaffLayout::LowTreble:
        return m_baseTop - LowTrebleRaise - (step - TrebleBaseStep) * m_step;
    case StaffLayout::Bass:
        return m_baseTop - (step - BassBaseStep) * m_step;
    case StaffLayout::Treble:
        break;
    }
    return m_baseTop - (step - TrebleBaseStep) * m_step;
}

// The letter in upper case and the octave, with a minus below octave 0;
// whatever follows is left to the caller.
bool StaffGeometry::stepOf(std::string_view name, int& step) const {
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return false;
    const bool negative = name[1] == '-';
    const std::size_t digit = negative ? 2 : 1;
    if (digit >= name.size() || !std::isdigit(static_cast<unsigned char>(name[digit])))
        return false;
    const auto natural = Spelling::parse(name.substr(0, digit + 1));
    if (!natural)
        return false;
    step = natural->staffStep();
    return step >= m_lowestStep && step <= m_highestStep;
}

int StaffGeometry::headTop(std::string_view name) const {
    int step = 0;
    if (!stepOf(name, step))
        return -1;
    return plainHeadTop(step > m_highestPlainStep ? step - StepsPerOctave : step);
}

bool StaffGeometry::underOttava(std::string_view name) const {
    int step = 0;
    return stepOf(name, step) && step > m_highestPlainStep;
}

// A ledger line stands on every second step beyond the staff's outer lines.
int StaffGeometry::ledgerLines(std::string_view name) const {
    int step = 0;
    if (!stepOf(name, step))
        return 0;
    if (step > m_highestPlainStep)
        step -= StepsPerOctave;
    const int bottom = bottomLineStep();
    const int top = bottom + LinesOnTheStaff;
    if (step < bottom)
        return -((bottom - step) / 2);
    if (step > top)
        return (step - top) / 2;
    return 0;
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
int StaffGeometry::plainStepAtRow(int y) const {
    int found = m_lowestStep - 1;
    for (int step = m_lowestStep; step <= m_highestPlainStep; ++step) {
        const int top = plainHeadTop(step);
        if (y >= top && y < top + RowsPerNatural)
            found = step;
    }
    return found;
}

// Once under the line, the pointer stays there over the rows of the notes
// written under it and over the plain ones above them, so that it can come
// down onto any of them from above.
StaffGeometry::PointerReach StaffGeometry::reachAt(int y, PointerReach before) const {
    if (!hasOttavaReach())
        return PointerReach::Plain;
    if (y < plainHeadTop(m_highestPlainStep))
        return PointerReach::Ottava;
    const int lowestUnder = m_highestPlainStep + 1 - StepsPerOctave;
    if (before == PointerReach::Ottava && y < plainHeadTop(lowestUnder) + RowsPerNatural)
        return PointerReach::Ottava;
    return PointerReach::Plain;
}

std::string StaffGeometry::noteAtRow(int y, PointerReach reach) const {
    const bool above = y < plainHeadTop(m_highestPlainStep);
    int step = plainStepAtRow(y);
    if (reach == PointerReach::Ottava && hasOttavaReach() && (above || step >= m_lowestStep)) {
        const int under = above ? m_highestStep : std::min(step + StepsPerOctave, m_highestStep);
        if (under > m_highestPlainStep)
            step = under;
    }
    if (step < m_lowestStep)
        return {};
    return upperCased(Spelling::natural(step).text());
}

std::string StaffGeometry::writtenNoteAt(int x, int y, PointerReach reach) const {
    std::string name = noteAtRow(y, reach);
    if (name.empty())
        return name;
    if (x < HeadLeft)
        name += 'f';
    else if (x > HeadLeft + HeadWidth)
        name += 's';
    return name;
}

} // namespace kelvaro
