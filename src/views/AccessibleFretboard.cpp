/*
 * Shows the painted fretboard as a tree of accessible children. One numbering runs through
 * childCount, child and indexOfChild: the positions in the geometry's order, then the view's child
 * widgets. The position list is read on each call, while the child interfaces are made once,
 * registered with Qt and remembered by id in m_children.
 */
#include "views/AccessibleFretboard.h"

#include "views/AccessibleFretPosition.h"
#include "views/FretboardView.h"

#include <QCoreApplication>

#include <algorithm>

namespace kelvaro {

namespace {
// The multiplier leaves room for frets 0 to MaxFrets, so within that range no two positions share
// a key.
int keyOf(Position position) {
    return position.string * (Instrument::MaxFrets + 1) + position.fret;
}
} // namespace

AccessibleFretboard::AccessibleFretboard(FretboardView* view)
    : QAccessibleWidget(view, QAccessible::Pane) {}

AccessibleFretboard::~AccessibleFretboard() {
    // The position interfaces have no QObject whose end would remove them, so they are deleted
    // here by their registered ids.
    for (const auto& [key, id] : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

FretboardView* AccessibleFretboard::view() const {
    return static_cast<FretboardView*>(widget());
}

QString AccessibleFretboard::text(QAccessible::Text t) const {
    const FretboardView* fretboard = view();
    if (t == QAccessible::Name && fretboard->accessibleName().isEmpty())
        return QCoreApplication::translate("AccessibleFretboard", "Fretboard");
    // A description set on the widget wins; otherwise the marker's place is told, and nothing
    // without a marker.
    if (t == QAccessible::Description && fretboard->accessibleDescription().isEmpty()) {
        if (const std::optional<Position> marked = fretboard->marker())
            return QCoreApplication::translate("AccessibleFretboard",
                                               "The ball marks string %1, fret %2.")
                .arg(marked->string)
                .arg(marked->fret);
        return {};
    }
    return QAccessibleWidget::text(t);
}

// Asked on every walk of the tree, so it reads the geometry afresh: a new
// instrument, capo, skin or hand changes the positions without telling this
// interface.
std::vector<Position> AccessibleFretboard::positions() const {
    return view()->fretboardGeometry().positions();
}

AccessibleFretPosition* AccessibleFretboard::positionChild(Position position) const {
    const int key = keyOf(position);
    const auto found = m_children.find(key);
    if (found != m_children.end()) {
        // Qt deletes every interface when it shuts accessibility down.
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second))
            return static_cast<AccessibleFretPosition*>(known);
        // The dead entry must go first: emplace leaves an existing key alone, and the new id would
        // be lost.
        m_children.erase(found);
    }
    auto* child = new AccessibleFretPosition(view(), position);
    m_children.emplace(key, QAccessible::registerAccessibleInterface(child));
    return child;
}

int AccessibleFretboard::childCount() const {
    return static_cast<int>(positions().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* AccessibleFretboard::child(int index) const {
    if (index < 0)
        return nullptr;
    const std::vector<Position> present = positions();
    const int count = static_cast<int>(present.size());
    // With 132 positions, index 131 is the last of them and 132 the first child widget.
    if (index < count)
        return positionChild(present[static_cast<size_t>(index)]);
    return QAccessibleWidget::child(index - count);
}

int AccessibleFretboard::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Position> present = positions();
    const int count = static_cast<int>(present.size());
    if (const auto* position = dynamic_cast<const AccessibleFretPosition*>(child)) {
        // Compared by value with the present geometry, so a child kept from an earlier instrument
        // or capo gives -1.
        const auto found = std::find(present.begin(), present.end(), position->position());
        return found == present.end() ? -1 : static_cast<int>(found - present.begin());
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + count;
}

// The child widgets lie over the positions, so they are found first. The
// base class would walk every position's rectangle; hit testing finds the
// one under the point at once.
QAccessibleInterface* AccessibleFretboard::childAt(int x, int y) const {
    // Backwards, as a later sibling is stacked above an earlier one.
    for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* widgetChild = QAccessibleWidget::child(i);
        if (widgetChild && widgetChild->rect().contains(x, y))
            return widgetChild;
    }
    // The point comes in screen coordinates, while the geometry counts from the view's corner.
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    const std::optional<Position> hit = view()->fretboardGeometry().hitTest(local.x(), local.y());
    return hit ? positionChild(*hit) : nullptr;
}

} // namespace kelvaro
