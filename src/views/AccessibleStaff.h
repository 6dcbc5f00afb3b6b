#pragma once

#include <QAccessibleWidget>

namespace kelvaro {

class StaffView;

// The staff for assistive technologies: one picture named "Staff", described
// by its clef and the note it shows (with its octave, where it stands and
// any octave line; none while hidden) and whether and how a note can be
// written on it. Its picture
// layers are paint, not parts, so it has no children.
class AccessibleStaff : public QAccessibleWidget {
public:
    explicit AccessibleStaff(StaffView* staff);

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    QString description() const;
};

} // namespace kelvaro
