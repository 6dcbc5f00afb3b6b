#pragma once

#include "views/PictureList.h"

#include <QList>
#include <QWidget>

namespace kelvaro {

class PictureLayer;

// A panel of stacked pictures: each child is a PictureLayer showing a
// picture of the stack's PictureList, or another widget such as a label.
// Children stack in the order they were added, the last in front; they can
// be brought to the front, shown, hidden, moved and faded, and the pictures
// can be changed pixel by pixel in place.
class PictureStack : public QWidget {
    Q_OBJECT
public:
    explicit PictureStack(QWidget* parent = nullptr);

    PictureList& pictures() { return m_pictures; }
    const PictureList& pictures() const { return m_pictures; }

    // Adds a layer in front of the others, at pos, of its picture's size
    // unless a size is given.
    PictureLayer* addLayer(const QString& name, int pictureIndex, QPoint pos, QSize size = {});

    // Every layer's place and size times scale (see UiScale); the layers'
    // design geometry stays as it was.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // The child widgets from the back to the front.
    QList<QWidget*> stackingOrder() const;
    void bringToFront(QWidget* child);

protected:
    // Presses on the stack's own surface go nowhere.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureList m_pictures;
    double m_scale = 1.0;
};

} // namespace kelvaro
