#pragma once

#include <QPainterPath>

namespace kelvaro::art {

class FretboardLayout;

// The electric guitar's body in picture pixels, an outline of our own: a
// long swept upper horn with a narrow tip, a short bevelled lower horn and
// an offset waist. The painter and the check that the body keeps clear of
// the fretboard's hit rectangles both take their shapes from here.
class ElectricBody {
public:
    explicit ElectricBody(const FretboardLayout& layout);

    QPainterPath outline() const;
    QPainterPath pickguard() const;
    QPainterPath pickup() const; // the neck pickup's mounting ring

    // Finish, binding, pickguard and pickup, beneath the fingerboard.
    void paint(QPainter& p) const;

private:
    double m_join;     // where the body meets the neck
    double m_end;      // where the fingerboard ends
    double m_boardTop; // the fingerboard's edges at the join
    double m_boardBottom;
    double m_centre; // the neck's centre line at the end of the board
};

} // namespace kelvaro::art
