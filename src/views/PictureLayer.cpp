#include "views/PictureLayer.h"

#include "views/PictureList.h"
#include "views/UiScale.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace kelvaro {

namespace {
// Qt's raster engine shares a drawing of more rows than this among its
// threads.
constexpr int BandRows = 64;
// Above this many device pixels the threads pay for their waking.
constexpr qint64 LargeRepaint = qint64{300} * 300;
} // namespace

PictureLayer::PictureLayer(QWidget* stack, const PictureList& list, int pictureIndex)
    : QWidget(stack), m_list(list), m_index(pictureIndex) {
    sizeToPicture();
}

void PictureLayer::setPictureIndex(int index) {
    m_index = index;
    update();
}

void PictureLayer::setOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

void PictureLayer::sizeToPicture() {
    if (m_index >= 0 && m_index < m_list.count())
        setDesignGeometry(QRect(m_design.topLeft(), m_list.size(m_index)));
}

void PictureLayer::place(QPoint designPos) {
    setDesignGeometry(QRect(designPos, m_design.size()));
}

void PictureLayer::setDesignGeometry(const QRect& design) {
    m_design = design;
    applyGeometry();
}

void PictureLayer::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    applyGeometry();
    update();
}

void PictureLayer::applyGeometry() {
    setGeometry(UiScale::rect(m_design, m_scale));
}

void PictureLayer::paintEvent(QPaintEvent* event) {
    if (m_opacity == 0 || m_index < 0 || m_index >= m_list.count())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity / 255.0);
    const qreal ratio = devicePixelRatioF();
    if (m_scale == 1.0) {
        // The sharp copy where the screen has the pixels for it.
        const QImage& sharp = m_list.sharpPicture(m_index);
        painter.drawImage(0, 0, !sharp.isNull() && ratio > 1 ? sharp : m_list.picture(m_index));
        return;
    }
    // An opaque picture is scaled once per size and copied from then on,
    // pixel for pixel, as a hover repaints the note moving over the staff.
    const QImage& scaled = m_list.scaledCopy(m_index, m_scale, ratio);
    if (!scaled.isNull()) {
        painter.drawImage(QPointF(0, 0), scaled);
        return;
    }
    // A masked glyph is small: scaled into the device pixels as it is
    // painted, clipped to what is repainted. It covers the device pixels
    // UiScale gives its size, whether the layer shows all of it or its
    // top-left part.
    const QImage& source = m_list.shownPicture(m_index, m_scale, ratio);
    const QSize design = m_list.size(m_index);
    const QSizeF shown(UiScale::length(design.width(), m_scale * ratio) / ratio,
                       UiScale::length(design.height(), m_scale * ratio) / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(QPointF(0, 0), shown);
    qint64 exposed = 0;
    for (const QRect& part : event->region())
        exposed += qint64(part.width()) * part.height();
    // Qt would share a drawing of many rows out to its thread pool, and for
    // a few small rectangles waking the threads costs more than the pixels.
    // Bands too short to be shared out are the same pixels as one drawing
    // clipped to them; a large repaint is still shared out.
    if (exposed > LargeRepaint) {
        painter.drawImage(target, source, QRectF(source.rect()));
        return;
    }
    for (const QRect& part : event->region()) {
        for (int top = part.top(); top <= part.bottom(); top += BandRows) {
            painter.setClipRect(
                QRect(part.left(), top, part.width(), std::min(BandRows, part.bottom() + 1 - top)));
            painter.drawImage(target, source, QRectF(source.rect()));
        }
    }
}

void PictureLayer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void PictureLayer::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT moved(event->position().toPoint(), event->buttons());
}

void PictureLayer::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_leftDown) {
        m_leftDown = false;
        if (rect().contains(pos))
            Q_EMIT clicked(pos);
    }
    Q_EMIT released(event->button(), pos);
}

void PictureLayer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

} // namespace kelvaro
