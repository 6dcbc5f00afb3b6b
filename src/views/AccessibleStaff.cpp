#include "views/AccessibleStaff.h"

#include "views/AccessibleNoteWords.h"
#include "views/StaffView.h"

#include <QCoreApplication>

namespace kelvaro {

AccessibleStaff::AccessibleStaff(StaffView* staff)
    : QAccessibleWidget(staff, QAccessible::Graphic) {}

QString AccessibleStaff::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QCoreApplication::translate("AccessibleStaff", "Staff");
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return description();
    return QAccessibleWidget::text(t);
}

QString AccessibleStaff::description() const {
    const auto* staff = static_cast<const StaffView*>(widget());
    // A hidden staff may hold a question it must not answer (Name note).
    const QString note = staff->isHidden() ? QString() : spokenWrittenNote(staff->note());
    QString shown = note.isEmpty()
                        ? QCoreApplication::translate("AccessibleStaff", "No note is shown.")
                        : QCoreApplication::translate("AccessibleStaff", "Shows %1.").arg(note);
    if (!staff->isWritable())
        return shown;
    return shown + QLatin1Char(' ') +
           QCoreApplication::translate("AccessibleStaff",
                                       "Click a line or a space to write a note.");
}

} // namespace kelvaro
