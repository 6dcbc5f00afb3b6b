/*
 * Checks the cheap refusals first, then lets the key through if the focus is nowhere, on the
 * window itself, or in an answer view or its children.
 */
#include "app/AnswerKeyGate.h"

#include <QApplication>

namespace kelvaro {

bool AnswerKeyGate::open() const {
    if (!m_window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == m_window)
        return true;
    if (focus->window() != m_window)
        return false;
    // A view already destroyed reads as null and is skipped.
    for (const QPointer<const QWidget>& view : m_views)
        if (view && (focus == view || view->isAncestorOf(focus)))
            return true;
    return false;
}

} // namespace kelvaro
