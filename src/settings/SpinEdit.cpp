#include "SpinEdit.h"

namespace kelvaro {

namespace {
// "No range yet": wide enough for any fret a file may hold.
constexpr int Unlimited = 99999;
} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setAccelerated(false);
    applyRange();
}

void SpinEdit::setLimits(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    applyRange();
}

void SpinEdit::setLimitMaximum(int maximum) {
    setLimits(m_minimum, maximum);
}

// QSpinBox clamps its value to a new range at once and reports the change,
// as setting the value by code would.
void SpinEdit::applyRange() {
    if (hasRange())
        setRange(m_minimum, m_maximum);
    else
        setRange(-Unlimited, Unlimited);
}

} // namespace kelvaro
