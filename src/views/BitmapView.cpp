#include "BitmapView.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

BitmapView::BitmapView(QWidget* parent) : QWidget(parent) {}

void BitmapView::setBitmap(const QImage& bitmap) {
    m_bitmap = bitmap;
    update();
}

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_bitmap.isNull())
        painter.drawImage(0, 0, m_bitmap);
}

void BitmapView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

} // namespace kelvaro
