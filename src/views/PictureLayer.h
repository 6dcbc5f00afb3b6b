#pragma once

#include <QWidget>

namespace kelvaro {

class PictureList;

// One picture of a PictureList shown in a PictureStack, with an opacity of
// 0 (invisible) to 255 (as stored). It takes its picture's size unless
// sized by hand, and then shows the picture's top-left part. A disabled
// layer lets pointer input through to the layer beneath it; an enabled one
// reports presses, moves, releases and left-button clicks.
class PictureLayer : public QWidget {
    Q_OBJECT
public:
    PictureLayer(QWidget* stack, const PictureList& list, int pictureIndex);

    int pictureIndex() const { return m_index; }
    void setPictureIndex(int index);
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity); // clamped to 0..255
    void sizeToPicture();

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
    const PictureList& m_list;
    int m_index = 0;
    int m_opacity = 255;
    bool m_leftDown = false;
};

} // namespace kelvaro
