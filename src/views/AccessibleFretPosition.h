#pragma once

#include "model/Position.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

namespace kelvaro {

class FretboardView;

// One position of the fretboard for assistive technologies: a button named
// by its string and fret, described by its note as the staff writes it
// (unless the fretboard keeps its notes to itself), at the rectangle
// the view paints and hit-tests. Pressing it reports the position as a click
// on it would. It has no object of its own, so AccessibleFretboard makes,
// registers and deletes it.
class AccessibleFretPosition : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleFretPosition(FretboardView* view, Position position);

    Position position() const { return m_position; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<FretboardView> m_view;
    Position m_position;
};

} // namespace kelvaro
