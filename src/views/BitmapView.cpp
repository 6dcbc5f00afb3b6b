#include "BitmapView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kelvaro {

namespace {
void draw(QImage& bitmap, const QFont& font, const QPoint& topLeft, const QString& text,
          const QColor& colour) {
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    const QRect area(topLeft, bitmap.deviceIndependentSize().toSize());
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}
} // namespace

BitmapView::BitmapView(QWidget* parent) : QWidget(parent) {}

void BitmapView::setBitmap(const QImage& bitmap, const QImage& sharp) {
    m_bitmap = bitmap;
    m_sharp = sharp;
    m_sharpOf = m_bitmap.cacheKey();
    update();
}

void BitmapView::drawCaptions(std::initializer_list<Caption> captions) {
    QImage plain(size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::black);
    QImage sharp;
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1) {
        sharp = QImage(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        sharp.setDevicePixelRatio(ratio);
        sharp.fill(Qt::black);
    }
    for (const Caption& caption : captions) {
        draw(plain, font(), caption.topLeft, caption.text, caption.colour);
        if (!sharp.isNull())
            draw(sharp, font(), caption.topLeft, caption.text, caption.colour);
    }
    setBitmap(plain, sharp);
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
