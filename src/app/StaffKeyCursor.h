#pragma once

#include <string>

namespace kelvaro {

class StaffGeometry;

// The note being written on the staff from the keyboard: a natural of the
// staff's range (the naturals the pointer writes, E1..E5 on a guitar's
// staff, and on the lower staffs those under the "8va" line above them)
// with a flat, no sign or a sharp, the signs a written answer can carry. The first press shows the
// note where it starts; later presses move it one diatonic step or one accidental step, stopping at
// the ends rather than wrapping, since a wrapped note would jump off the staff the user is reading.
class StaffKeyCursor {
public:
    enum class Key { Up, Down, Lower, Raise };

    // The range and the home note of a staff: its pointer's naturals and
    // its middle line, the shortest way to any note.
    void setStaff(const StaffGeometry& staff);

    // start: a spelling to start from ("E2f"), or empty for the home note;
    // used only while no note is shown.
    void press(Key key, const std::string& start = {});
    void hide() { m_shown = false; }
    bool shown() const { return m_shown; }
    // The note as a written answer spells it ("E2f", "B2", "C3s", "B-1");
    // empty while hidden.
    std::string spelling() const;

private:
    void startFrom(const std::string& spelling);

    bool m_shown = false;
    // Staff steps (Spelling::staffStep): a treble staff's by default.
    int m_lowest = 9;   // "E1"
    int m_highest = 37; // "E5"
    int m_home = 20;    // "B2"
    int m_step = 20;
    int m_accidental = 0; // -1 flat, +1 sharp
};

} // namespace kelvaro
