#pragma once

#include <QAccessibleWidget>

namespace kelvaro {

class PromptView;

// The question's prompt for assistive technologies: its painted lines as
// text, the first as the name and the position asked for as the description.
class AccessiblePrompt : public QAccessibleWidget {
public:
    explicit AccessiblePrompt(PromptView* prompt);

    QString text(QAccessible::Text t) const override;
};

} // namespace kelvaro
