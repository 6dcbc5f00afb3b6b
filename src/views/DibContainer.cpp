/*
 * Makes picture controls as children of the container, showing pictures from its own list, and
 * uses Qt's child order as the stacking order.
 */
#include "DibContainer.h"

#include "DibImage.h"

#include <QMouseEvent>

namespace kelvaro {

DibContainer::DibContainer(QWidget* parent) : QWidget(parent) {}

DibImage* DibContainer::addImage(const QString& name, int pictureIndex, QPoint pos, QSize size) {
    // The picture should already be in the list, as the control takes its size from it on
    // construction.
    auto* image = new DibImage(this, m_pictures, pictureIndex);
    image->setObjectName(name);
    image->move(pos);
    if (size.isValid())
        image->resize(size);
    image->raise();
    return image;
}

QList<QWidget*> DibContainer::stackingOrder() const {
    QList<QWidget*> order;
    // raise() moves a child to the end of this list, so it runs from back to front.
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            order.append(widget);
    }
    return order;
}

void DibContainer::bringToFront(QWidget* child) {
    if (child && child->parentWidget() == this)
        child->raise();
}

void DibContainer::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void DibContainer::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelvaro
