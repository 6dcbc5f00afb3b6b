#pragma once

#include "DibImageList.h"

#include <QList>
#include <QWidget>

namespace kelvaro {

class DibImage;

// A panel of stacked pictures (the cDIB container): each child is a
// DibImage showing a picture of the container's DibImageList, or another
// widget such as a label. Children stack in the order they were added, the
// last in front; they can be brought to the front, shown, hidden, moved and
// faded, and the pictures can be changed pixel by pixel in place.
class DibContainer : public QWidget {
    Q_OBJECT
public:
    explicit DibContainer(QWidget* parent = nullptr);

    DibImageList& pictures() { return m_pictures; }
    const DibImageList& pictures() const { return m_pictures; }

    // Adds a picture control in front of the others, at pos, of its
    // picture's size unless a size is given.
    DibImage* addImage(const QString& name, int pictureIndex, QPoint pos, QSize size = {});

    // The child widgets from the back to the front.
    QList<QWidget*> stackingOrder() const;
    void bringToFront(QWidget* child);

protected:
    // Presses on the container's own surface go nowhere.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DibImageList m_pictures;
};

} // namespace kelvaro
