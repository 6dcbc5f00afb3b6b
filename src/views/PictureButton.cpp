/*
 * Paints one of up to three pictures, chosen by the enabled and hover state, and turns mouse
 * events into signals. Pictures come as pixmaps or as art paths; readPendingArt decodes the paths
 * just before a paint or a call of picture(). Setting a pixmap clears the matching path, as a
 * later read would otherwise overwrite it.
 */
#include "views/PictureButton.h"

#include "views/ArtLoader.h"
#include "views/UiScale.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPicture(const QPixmap& picture, bool autoSize) {
    m_pictureArt.clear();
    m_picture = picture;
    if (autoSize && !picture.isNull())
        resize(UiScale::size(picture.deviceIndependentSize().toSize(), m_scale));
    update();
}

void PictureButton::setHoverPicture(const QPixmap& picture) {
    m_hoverArt.clear();
    m_hover = picture;
    update();
}

void PictureButton::setDisabledPicture(const QPixmap& picture) {
    m_disabled = picture;
    update();
}

void PictureButton::setArt(const QString& picture, const QString& hover) {
    m_pictureArt = picture;
    m_hoverArt = hover;
    m_picture = QPixmap();
    m_hover = QPixmap();
    // Zero forces the next read even if the ratio has not changed.
    m_artRatio = 0;
    update();
}

void PictureButton::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

const QPixmap& PictureButton::picture() const {
    readPendingArt();
    return m_picture;
}

void PictureButton::readPendingArt() const {
    if (m_pictureArt.isEmpty() && m_hoverArt.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF() * m_scale;
    // A new ratio that needs the same detail keeps the pictures already read. The ratio is stored
    // before loading, so a failed load is not repeated at every paint.
    if (m_artRatio != 0 && artDetailFor(m_artRatio) == artDetailFor(ratio))
        return;
    m_artRatio = ratio;
    if (!m_pictureArt.isEmpty())
        m_picture = loadArt(m_pictureArt, ratio);
    if (!m_hoverArt.isEmpty())
        m_hover = loadArt(m_hoverArt, ratio);
}

void PictureButton::paintEvent(QPaintEvent*) {
    readPendingArt();
    QPainter painter(this);
    const QPixmap* shown = &m_picture;
    // A disabled button without a disabled picture shows the normal one, not the hover picture.
    if (!isEnabled() && !m_disabled.isNull())
        shown = &m_disabled;
    else if (m_under && isEnabled() && !m_hover.isNull())
        shown = &m_hover;
    if (shown->isNull())
        return;
    if (m_scale != 1.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(m_scale, m_scale);
    }
    painter.drawPixmap(0, 0, *shown);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    m_down = true;
    event->accept();
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    // Any button sets m_down, but only a left release inside the widget, after a press here,
    // counts as a click.
    const bool wasDown = m_down;
    m_down = false;
    event->accept();
    if (wasDown && inside && event->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so m_down stays false and the release that
    // follows emits no second clicked.
    event->accept();
    Q_EMIT doubleClicked();
}

void PictureButton::enterEvent(QEnterEvent*) {
    m_under = true;
    update();
}

void PictureButton::leaveEvent(QEvent*) {
    m_under = false;
    update();
}

} // namespace kelvaro
