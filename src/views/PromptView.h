#pragma once

#include "views/BitmapView.h"

namespace kelvaro {

// The Visualize drill's question in words: a fixed first line in amber and
// the position in white below it, drawn into the view's bitmap. The window
// hides it with QWidget::hide() and drags it by its presses.
class PromptView : public BitmapView {
    Q_OBJECT
public:
    static constexpr int Width = 312;
    static constexpr int Height = 72;
    // The fixed first line, in the user's language.
    static QString firstLine();

    explicit PromptView(QWidget* parent = nullptr);

    // Shows the view with secondLine ("String: 3   Fret: 7") under the first.
    void showPrompt(const QString& secondLine);
    QString secondLine() const { return m_secondLine; }

private:
    QString m_secondLine;
};

} // namespace kelvaro
