#include "BitmapView.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

BitmapView::BitmapView(QWidget* parent) : QWidget(parent) {}

void BitmapView::setBitmap(const QImage& bitmap, const QImage& sharp) {
    m_bitmap = bitmap;
    m_sharp = sharp;
    m_sharpOf = m_bitmap.cacheKey();
    update();
}

// An edit of the bitmap in place changes its cache key, and the sharp copy,
// which no longer shows the same, is left out.
const QImage& BitmapView::shownBitmap() const {
    const bool sharpValid = !m_sharp.isNull() && m_bitmap.cacheKey() == m_sharpOf;
    return sharpValid && devicePixelRatioF() > 1 ? m_sharp : m_bitmap;
}

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& shown = shownBitmap();
    if (!shown.isNull())
        painter.drawImage(0, 0, shown);
}

void BitmapView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

} // namespace kelvaro
