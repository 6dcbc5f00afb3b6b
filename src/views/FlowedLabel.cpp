#include "views/FlowedLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace kelvaro {

FlowedLabel::FlowedLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void FlowedLabel::setClearCorner(QSize corner) {
    m_corner = corner;
    update();
}

qreal FlowedLabel::layOut(QTextDocument& document) const {
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    if (Qt::mightBeRichText(text()))
        document.setHtml(text());
    else
        document.setPlainText(text());
    // Laid out once by the document so each block carries its formats.
    document.setTextWidth(width());
    document.documentLayout();
    const qreal cornerTop = height() - m_corner.height();
    const qreal narrow = width() - m_corner.width();
    qreal y = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The line's height is only known once it has a width: try the
            // whole width, and narrow it when it would reach the corner.
            line.setLineWidth(width());
            if (y + line.height() > cornerTop)
                line.setLineWidth(narrow);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        layout->setPosition(QPointF(0, 0));
    }
    return y;
}

int FlowedLabel::textHeight() const {
    QTextDocument document;
    return qCeil(layOut(document));
}

void FlowedLabel::paintEvent(QPaintEvent*) {
    QTextDocument document;
    layOut(document);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->draw(&painter, QPointF(0, 0));
}

} // namespace kelvaro
