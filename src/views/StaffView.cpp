#include "StaffView.h"

#include <QPainter>

namespace kelvaro {

StaffView::StaffView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DIBContainer1"));
    setFixedSize(272, 204);
}

void StaffView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QColor(192, 107, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kelvaro
