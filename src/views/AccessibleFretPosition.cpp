#include "views/AccessibleFretPosition.h"

#include "views/AccessibleNoteWords.h"
#include "views/FretboardView.h"

#include <QCoreApplication>

namespace kelvaro {

AccessibleFretPosition::AccessibleFretPosition(FretboardView* view, Position position)
    : m_view(view), m_position(position) {}

// A skin, instrument or capo without this position leaves the interface
// behind until the fretboard drops it; it then reports itself gone.
bool AccessibleFretPosition::isValid() const {
    if (!m_view)
        return false;
    const FretRect r = m_view->fretboardGeometry().designRect(m_position);
    return r != FretRect{};
}

QWindow* AccessibleFretPosition::window() const {
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleFretPosition::parent() const {
    return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
}

QString AccessibleFretPosition::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("AccessibleFretPosition", "String %1, fret %2")
            .arg(m_position.string)
            .arg(m_position.fret);
    case QAccessible::Description:
        if (!isValid() || !m_view->notesTold())
            return {};
        // As the instrument's own staff writes it: a bass on the bass clef,
        // a ukulele at its sound.
        return spokenWrittenPitch(m_view->instrument().writtenMidi(m_position),
                                  m_view->instrument().clef);
    default:
        return {};
    }
}

QRect AccessibleFretPosition::rect() const {
    if (!isValid())
        return {};
    const FretRect r = m_view->fretboardGeometry().rect(m_position);
    const QRect local(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State AccessibleFretPosition::state() const {
    QAccessible::State s;
    if (!m_view || !m_view->isVisible())
        s.invisible = true;
    if (m_view && !m_view->isEnabled())
        s.disabled = true;
    return s;
}

void* AccessibleFretPosition::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList AccessibleFretPosition::actionNames() const {
    return {pressAction()};
}

// The same report a left click on the position makes; a hidden or disabled
// fretboard takes no presses, from the pointer or from here.
void AccessibleFretPosition::doAction(const QString& actionName) {
    if (actionName != pressAction() || !isValid() || !m_view->isVisible() || !m_view->isEnabled())
        return;
    Q_EMIT m_view->positionPressed(m_position);
}

} // namespace kelvaro
