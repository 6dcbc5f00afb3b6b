/*
 * Speaks the prompt's two painted lines as name and description, each only while the widget has no
 * such text of its own; a text set on the widget wins.
 */
#include "views/AccessiblePrompt.h"

#include "views/PromptView.h"

namespace kelvaro {

AccessiblePrompt::AccessiblePrompt(PromptView* prompt)
    : QAccessibleWidget(prompt, QAccessible::StaticText) {}

QString AccessiblePrompt::text(QAccessible::Text t) const {
    const auto* prompt = static_cast<const PromptView*>(widget());
    if (t == QAccessible::Name && prompt->accessibleName().isEmpty())
        return PromptView::firstLine();
    if (t == QAccessible::Description && prompt->accessibleDescription().isEmpty())
        return prompt->secondLine();
    return QAccessibleWidget::text(t);
}

} // namespace kelvaro
