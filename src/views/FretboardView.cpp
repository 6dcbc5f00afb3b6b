#include "FretboardView.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

FretboardView::FretboardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image321"));
}

void FretboardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void FretboardView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT emptyPressed();
}

} // namespace kelvaro
