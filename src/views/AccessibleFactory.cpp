#include "views/AccessibleFactory.h"

#include "views/AccessibleFretboard.h"
#include "views/AccessiblePictureButton.h"
#include "views/AccessiblePrompt.h"
#include "views/AccessibleStaff.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/VerdictBanner.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kelvaro {

namespace {
// Qt asks once per class of the object's ancestry, most derived first; the
// name alone decides, and the cast only guards against a namesake.
template <typename View> View* as(const QString& className, QObject* object) {
    if (className != QLatin1String(View::staticMetaObject.className()))
        return nullptr;
    return qobject_cast<View*>(object);
}
} // namespace

QAccessibleInterface* createAccessible(const QString& className, QObject* object) {
    if (auto* button = as<PictureButton>(className, object))
        return new AccessiblePictureButton(button);
    if (auto* fretboard = as<FretboardView>(className, object))
        return new AccessibleFretboard(fretboard);
    if (auto* staff = as<StaffView>(className, object))
        return new AccessibleStaff(staff);
    if (auto* prompt = as<PromptView>(className, object))
        return new AccessiblePrompt(prompt);
    // The verdict is its accessible name, which the banner keeps.
    if (auto* banner = as<VerdictBanner>(className, object))
        return new QAccessibleWidget(banner, QAccessible::StaticText);
    return nullptr;
}

void installAccessibleFactory() {
    QAccessible::installFactory(&createAccessible);
}

} // namespace kelvaro
