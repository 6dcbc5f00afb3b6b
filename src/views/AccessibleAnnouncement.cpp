/*
 * Renames the widget to the text, then raises an alert for it.
 */
#include "views/AccessibleAnnouncement.h"

#include <QAccessible>
#include <QWidget>

namespace kelvaro {

void announce(QWidget* widget, const QString& text) {
    if (widget->accessibleName() != text) {
        widget->setAccessibleName(text); // reports the change itself
    } else {
        QAccessibleEvent renamed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // An empty text still clears the name, but there is nothing to read out.
    if (text.isEmpty())
        return;
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace kelvaro
