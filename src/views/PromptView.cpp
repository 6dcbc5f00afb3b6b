/*
 * Draws the two-line question through the base class's captions: the constructor passes none and
 * hides the view, and each showPrompt keeps the second line, draws both lines anew at their fixed
 * places and shows the view.
 */
#include "views/PromptView.h"

namespace kelvaro {

namespace {
const QColor Amber(192, 107, 1);
constexpr QPoint FirstLineTopLeft(1, 2);
constexpr QPoint SecondLineTopLeft(0, 35);
} // namespace

QString PromptView::firstLine() {
    return tr("Click the name of the note at:");
}

PromptView::PromptView(QWidget* parent) : BitmapView(parent) {
    setObjectName(QStringLiteral("prompt"));
    setDesignSize({Width, Height});
    setCursor(Qt::SizeAllCursor);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    setFont(font);
    drawCaptions({});
    hide();
}

void PromptView::showPrompt(const QString& secondLine) {
    m_secondLine = secondLine;
    drawCaptions(
        {{FirstLineTopLeft, firstLine(), Amber}, {SecondLineTopLeft, secondLine, Qt::white}});
    show();
}

} // namespace kelvaro
