#include "app/StaffKeyCursor.h"

#include "model/NoteSpelling.h"
#include "model/StaffGeometry.h"

#include <algorithm>

namespace kelvaro {

void StaffKeyCursor::startFrom(const std::string& spelling) {
    m_step = HomeStep;
    m_accidental = 0;
    const std::string upper = upperCased(spelling);
    const auto found = std::find_if(NaturalNotes.begin(), NaturalNotes.end(),
                                    [&](std::string_view n) { return upper.starts_with(n); });
    if (found == NaturalNotes.end())
        return;
    m_step = static_cast<int>(found - NaturalNotes.begin());
    const std::string_view sign = std::string_view(upper).substr(found->size());
    m_accidental = sign == "S" ? 1 : sign == "F" ? -1 : 0;
}

void StaffKeyCursor::press(Key key, const std::string& start) {
    const bool first = !m_shown;
    if (first)
        startFrom(start);
    m_shown = true;
    constexpr int lastStep = static_cast<int>(NaturalNotes.size()) - 1;
    switch (key) {
    case Key::Up:
        if (!first)
            m_step = std::min(m_step + 1, lastStep);
        break;
    case Key::Down:
        if (!first)
            m_step = std::max(m_step - 1, 0);
        break;
    case Key::Lower:
        m_accidental = std::max(m_accidental - 1, -1);
        break;
    case Key::Raise:
        m_accidental = std::min(m_accidental + 1, 1);
        break;
    }
}

std::string StaffKeyCursor::spelling() const {
    if (!m_shown)
        return {};
    std::string result(NaturalNotes[static_cast<std::size_t>(m_step)]);
    if (m_accidental < 0)
        result += 'f';
    else if (m_accidental > 0)
        result += 's';
    return result;
}

} // namespace kelvaro
