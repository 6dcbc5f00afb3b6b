#include "views/AccessiblePictureButton.h"

#include "views/AccessibleNoteWords.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"

#include <QCoreApplication>

namespace kelvaro {

AccessiblePictureButton::AccessiblePictureButton(PictureButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

PictureButton* AccessiblePictureButton::button() const {
    return static_cast<PictureButton*>(widget());
}

int AccessiblePictureButton::circlePitchClass() const {
    const auto* circle = qobject_cast<const NotesCircle*>(widget()->parentWidget());
    if (!circle)
        return -1;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        if (circle->button(pitchClass) == widget())
            return pitchClass;
    return -1;
}

QString AccessiblePictureButton::text(QAccessible::Text t) const {
    const PictureButton* shown = button();
    if (t == QAccessible::Name && shown->accessibleName().isEmpty()) {
        const int pitchClass = circlePitchClass();
        return pitchClass >= 0 ? spokenPitchClass(pitchClass) : shown->toolTip();
    }
    if (t == QAccessible::Description && shown->accessibleDescription().isEmpty() &&
        circlePitchClass() >= 0)
        return QCoreApplication::translate("AccessiblePictureButton",
                                           "Answers with this note name.");
    return QAccessibleWidget::text(t);
}

QStringList AccessiblePictureButton::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

// A signal of the button's own, as its click emits it: the button has no
// click() of its own to call. A button out of sight or disabled takes no
// click from the pointer, so none from here either.
void AccessiblePictureButton::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (button()->isVisible() && button()->isEnabled())
        Q_EMIT button()->clicked();
}

} // namespace kelvaro
