#pragma once

#include <QWidget>

namespace kelvaro {

class PictureList;

// One picture of a PictureList shown in a PictureStack, with an opacity of
// 0 (invisible) to 255 (as stored). It takes its picture's size unless
// sized by hand, and then shows the picture's top-left part. A disabled
// layer lets pointer input through to the layer beneath it; an enabled one
// reports presses, moves, releases and left-button clicks.
//
// Its place and size are kept in design pixels; at a UI scale the widget
// covers the scaled rectangle and paints the picture scaled from its sharp
// copy. Pointer positions stay in the widget's own pixels.
class PictureLayer : public QWidget {
    Q_OBJECT
public:
    PictureLayer(QWidget* stack, const PictureList& list, int pictureIndex);

    int pictureIndex() const { return m_index; }
    void setPictureIndex(int index);
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity); // clamped to 0..255
    void sizeToPicture();

    // Place and size in design pixels, whatever the scale.
    void place(QPoint designPos);
    void setDesignGeometry(const QRect& design);
    const QRect& designGeometry() const { return m_design; }
    QPoint designPos() const { return m_design.topLeft(); }
    double scale() const { return m_scale; }
    void setScale(double scale);

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint pos);
    void moved(QPoint pos, Qt::MouseButtons buttons);
    void released(Qt::MouseButton button, QPoint pos);
    void clicked(QPoint pos); // a left press and release over the layer; before released()

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyGeometry();

    const PictureList& m_list;
    QRect m_design;
    double m_scale = 1.0;
    int m_index = 0;
    int m_opacity = 255;
    bool m_leftDown = false;
};

} // namespace kelvaro
