/*
 * Paints one entry of a shared picture list, looked up by index at each paint, and turns mouse
 * events into signals. The list is held by reference and must outlive painting; changing its
 * pixels does not repaint the control, so whoever edits them must call update().
 */
#include "DibImage.h"

#include "DibImageList.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelvaro {

DibImage::DibImage(QWidget* container, const DibImageList& list, int pictureIndex)
    : QWidget(container), m_list(list), m_index(pictureIndex) {
    sizeToPicture();
}

// The widget keeps its size; sizeToPicture() fits it to the new picture.
void DibImage::setPictureIndex(int index) {
    m_index = index;
    update();
}

void DibImage::setOpacity(int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    update();
}

// An index outside the list leaves the size as it is.
void DibImage::sizeToPicture() {
    if (m_index >= 0 && m_index < m_list.count())
        resize(m_list.size(m_index));
}

void DibImage::paintEvent(QPaintEvent*) {
    if (m_opacity == 0 || m_index < 0 || m_index >= m_list.count())
        return;
    // The sharp copy where the screen has the pixels for it.
    const QImage& sharp = m_list.sharpPicture(m_index);
    const QImage& stored =
        !sharp.isNull() && devicePixelRatioF() > 1 ? sharp : m_list.picture(m_index);
    QPainter painter(this);
    painter.setOpacity(m_opacity / 255.0);
    if (m_list.isMasked(m_index)) {
        painter.drawImage(0, 0, stored);
        return;
    }
    // An opaque picture ignores its fourth byte: read the same pixels as RGB.
    QImage opaque(stored.constBits(), stored.width(), stored.height(), stored.bytesPerLine(),
                  QImage::Format_RGB32);
    // The wrapper borrows the stored pixels and starts with a ratio of 1. Without this line a 2x
    // copy would be drawn at twice its logical size.
    opaque.setDevicePixelRatio(stored.devicePixelRatio());
    painter.drawImage(0, 0, opaque);
}

void DibImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    Q_EMIT pressed(event->button(), event->position().toPoint());
}

void DibImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT moved(event->position().toPoint());
}

void DibImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    // Only a release that follows a left press on this control can click; one dragged outside
    // before the release gives released() alone.
    if (event->button() == Qt::LeftButton && m_leftDown) {
        m_leftDown = false;
        if (rect().contains(pos))
            Q_EMIT clicked();
    }
    Q_EMIT released(event->button(), pos);
}

void DibImage::changeEvent(QEvent* event) {
    // Disabling a parent sends this event to its children too, so the attribute follows the
    // effective state, not just this widget's own setting.
    if (event->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QWidget::changeEvent(event);
}

} // namespace kelvaro
