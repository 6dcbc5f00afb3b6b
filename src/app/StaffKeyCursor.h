#pragma once

#include <string>

namespace kelvaro {

// The note being written on the staff from the keyboard: a natural of the
// staff's range (StaffGeometry's naturals, E1..E5) with a flat, no sign or a
// sharp, the signs a written answer can carry. The first press shows the
// note where it starts; later presses move it one diatonic step or one
// accidental step, stopping at the ends rather than wrapping, since a
// wrapped note would jump off the staff the user is reading.
class StaffKeyCursor {
public:
    enum class Key { Up, Down, Lower, Raise };
    // The middle line of the staff: the shortest way to any note.
    static constexpr int HomeStep = 11; // "B2"

    // start: a spelling to start from ("E2f"), or empty for the home note;
    // used only while no note is shown.
    void press(Key key, const std::string& start = {});
    void hide() { m_shown = false; }
    bool shown() const { return m_shown; }
    // The note as a written answer spells it ("E2f", "B2", "C3s"); empty
    // while hidden.
    std::string spelling() const;

private:
    void startFrom(const std::string& spelling);

    bool m_shown = false;
    int m_step = HomeStep; // index into NaturalNotes
    int m_accidental = 0;  // -1 flat, +1 sharp
};

} // namespace kelvaro
