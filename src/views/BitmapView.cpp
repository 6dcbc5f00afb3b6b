/*
 * Keeps two drawings of the same content, a plain one with one pixel per design pixel and a sharp
 * one for the device's pixels, and paints the one that fits. Captions are stored, so a new scale
 * can draw them again: setScale resizes the widget, and redraw then ends in setBitmap. The design
 * size must be set before captions are drawn, as both drawings take their size from it.
 */
#include "views/BitmapView.h"

#include "views/UiScale.h"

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
    // The area is in logical pixels, so a caption has the same place in the plain and the sharp
    // drawing.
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

void BitmapView::setDesignSize(QSize size) {
    m_designSize = size;
    setFixedSize(UiScale::size(size, m_scale));
}

void BitmapView::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    setFixedSize(UiScale::size(m_designSize, scale));
    redraw();
}

void BitmapView::redraw() {
    drawStoredCaptions();
}

void BitmapView::drawStoredCaptions() {
    const std::vector<Caption>& captions = m_captions;
    QImage plain(m_designSize, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::black);
    QImage sharp;
    // The text is laid out in design pixels and drawn for the device pixels.
    const qreal ratio = devicePixelRatioF() * m_scale;
    // At 1 or below, as with a scale of 0.8 on a 1x screen, there is no sharp copy and paintEvent
    // shrinks the plain one.
    if (ratio > 1) {
        sharp = QImage(int(std::ceil(m_designSize.width() * ratio)),
                       int(std::ceil(m_designSize.height() * ratio)),
                       QImage::Format_ARGB32_Premultiplied);
        sharp.setDevicePixelRatio(ratio);
        sharp.fill(Qt::black);
    }
    for (const Caption& caption : captions) {
        draw(plain, font(), caption.topLeft, caption.text, caption.colour);
        if (!sharp.isNull())
            draw(sharp, font(), caption.topLeft, caption.text, caption.colour);
    }
    // The captions were laid out at the combined ratio, but the widget already has its scaled
    // size. With a 2x screen and scale 1.5, a design width of 100 gives 300 pixels, which must now
    // count as 150 logical pixels, not 100.
    if (!sharp.isNull())
        sharp.setDevicePixelRatio(devicePixelRatioF());
    setBitmap(plain, sharp);
}

void BitmapView::drawCaptions(std::initializer_list<Caption> captions) {
    m_captions.assign(captions);
    drawStoredCaptions();
}

// An edit of the bitmap in place changes its cache key, and the sharp copy,
// which no longer shows the same, is left out.
const QImage& BitmapView::shownBitmap() const {
    const bool sharpValid = !m_sharp.isNull() && m_bitmap.cacheKey() == m_sharpOf;
    // Returns a reference to the member itself, because paintEvent compares addresses to learn
    // which one was chosen.
    return sharpValid && (devicePixelRatioF() > 1 || m_scale != 1.0) ? m_sharp : m_bitmap;
}

void BitmapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& shown = shownBitmap();
    if (shown.isNull())
        return;
    // An edited bitmap has no sharp copy: it is stretched until redrawn.
    if (&shown == &m_bitmap && m_scale != 1.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(m_scale, m_scale);
    }
    painter.drawImage(0, 0, shown);
}

void BitmapView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

} // namespace kelvaro
