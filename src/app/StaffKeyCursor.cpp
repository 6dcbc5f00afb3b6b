/*
 * Turns key presses into a staff step and an accidental and writes the two as a spelling. setStaff
 * gives the limits and the home that startFrom and press work from, so it comes before press on
 * any staff but the default. Hiding keeps the step, yet the next press starts afresh through
 * startFrom.
 */
#include "app/StaffKeyCursor.h"

#include "model/Spelling.h"
#include "model/StaffGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace kelvaro {

void StaffKeyCursor::setStaff(const StaffGeometry& staff) {
    m_lowest = staff.lowestStep();
    // Up goes on past the highest plain note, under the 8va line.
    m_highest = staff.highestStep();
    m_home = staff.middleLineStep();
    m_step = std::clamp(m_step, m_lowest, m_highest);
}

void StaffKeyCursor::startFrom(const std::string& spelling) {
    m_step = m_home;
    m_accidental = 0;
    const auto start = Spelling::parse(spelling);
    // Text that does not parse, or a note off this staff, leaves the plain home note.
    if (!start || start->staffStep() < m_lowest || start->staffStep() > m_highest)
        return;
    m_step = start->staffStep();
    // A double sign is dropped, leaving the natural.
    m_accidental = std::abs(start->accidental) == 1 ? start->accidental : 0;
}

void StaffKeyCursor::press(Key key, const std::string& start) {
    const bool first = !m_shown;
    if (first)
        startFrom(start);
    m_shown = true;
    switch (key) {
    case Key::Up:
        if (!first)
            m_step = std::min(m_step + 1, m_highest);
        break;
    case Key::Down:
        if (!first)
            m_step = std::max(m_step - 1, m_lowest);
        break;
    // Unlike Up and Down, the sign keys act on the first press too.
    case Key::Lower:
        m_accidental = std::max(m_accidental - 1, -1);
        break;
    case Key::Raise:
        m_accidental = std::min(m_accidental + 1, 1);
        break;
    }
}

// The letter in upper case, as the pointer writes it.
std::string StaffKeyCursor::spelling() const {
    if (!m_shown)
        return {};
    std::string result = upperCased(Spelling::natural(m_step).text());
    if (m_accidental < 0)
        result += 'f';
    else if (m_accidental > 0)
        result += 's';
    return result;
}

} // namespace kelvaro
