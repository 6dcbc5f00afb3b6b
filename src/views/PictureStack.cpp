#include "PictureStack.h"

#include "PictureLayer.h"

#include <QMouseEvent>

namespace kelvaro {

PictureStack::PictureStack(QWidget* parent) : QWidget(parent) {}

PictureLayer* PictureStack::addLayer(const QString& name, int pictureIndex, QPoint pos,
                                     QSize size) {
    auto* layer = new PictureLayer(this, m_pictures, pictureIndex);
    layer->setObjectName(name);
    layer->move(pos);
    if (size.isValid())
        layer->resize(size);
    layer->raise();
    return layer;
}

QList<QWidget*> PictureStack::stackingOrder() const {
    QList<QWidget*> order;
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
