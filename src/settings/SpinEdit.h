#pragma once

#include <QSpinBox>

namespace kelvaro {

// A whole-number spin edit whose range only counts once it is set: while
// its minimum and maximum are equal it takes any value, so values restored
// before the range is known are kept as they are. Setting the value by code
// reports a change of the text exactly like typing does (textChanged).
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setLimits(int minimum, int maximum);
    void setLimitMaximum(int maximum);
    int limitMinimum() const { return m_minimum; }
    int limitMaximum() const { return m_maximum; }
    bool hasRange() const { return m_minimum != m_maximum; }

private:
    void applyRange();

    int m_minimum = 0;
    int m_maximum = 0;
};

} // namespace kelvaro
