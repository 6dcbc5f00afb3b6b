/*
 * Adds picture layers as child widgets and hands one shared scale to each layer, both when it is
 * added and when the scale changes; other child widgets keep their own size. The child list is the
 * only record of the stacking.
 */
#include "views/PictureStack.h"

#include "views/PictureLayer.h"

#include <QMouseEvent>

namespace kelvaro {

PictureStack::PictureStack(QWidget* parent) : QWidget(parent) {}

PictureLayer* PictureStack::addLayer(const QString& name, int pictureIndex, QPoint pos,
                                     QSize size) {
    auto* layer = new PictureLayer(this, m_pictures, pictureIndex);
    layer->setObjectName(name);
    layer->setScale(m_scale);
    layer->setDesignGeometry(QRect(pos, size.isValid() ? size : layer->designGeometry().size()));
    layer->raise();
    return layer;
}

void PictureStack::setScale(double scale) {
    m_scale = scale;
    for (QObject* child : children()) {
        if (auto* layer = qobject_cast<PictureLayer*>(child))
            layer->setScale(scale);
    }
}

QList<QWidget*> PictureStack::stackingOrder() const {
    QList<QWidget*> order;
    // Qt's raise() moves a widget to the end of its parent's child list, so this order is back to
    // front; child windows such as dialogs take no part.
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            order.append(widget);
    }
    return order;
}

void PictureStack::bringToFront(QWidget* child) {
    if (child && child->parentWidget() == this)
        child->raise();
}

void PictureStack::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureStack::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelvaro
