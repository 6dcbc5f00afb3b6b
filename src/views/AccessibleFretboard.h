#pragma once

#include "model/Instrument.h"
#include "model/Position.h"

#include <QAccessibleWidget>

#include <map>
#include <vector>

namespace kelvaro {

class AccessibleFretPosition;
class FretboardView;

// The fretboard for assistive technologies: one button child per position
// the instrument shows, strings first, then frets, followed by the view's own child
// widgets. The children are made when first asked for and live as long as
// this interface.
class AccessibleFretboard : public QAccessibleWidget {
public:
    explicit AccessibleFretboard(FretboardView* view);
    ~AccessibleFretboard() override;
    AccessibleFretboard(const AccessibleFretboard&) = delete;
    AccessibleFretboard& operator=(const AccessibleFretboard&) = delete;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    FretboardView* view() const;
    std::vector<Position> positions() const;
    AccessibleFretPosition* positionChild(Position position) const;

    mutable std::map<int, QAccessible::Id> m_children; // by string * (MaxFrets + 1) + fret
};

} // namespace kelvaro
