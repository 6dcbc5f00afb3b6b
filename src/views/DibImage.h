#pragma once

#include <QWidget>

namespace kelvaro {

class DibImageList;

// One picture of a DibImageList shown in a DibContainer, with an opacity of
// 0 (invisible) to 255 (as stored). It takes its picture's size unless
// sized by hand, and then shows the picture's top-left part. A disabled
// image lets pointer input through to the picture beneath it; an enabled
// one reports presses, moves, releases and left-button clicks.
class DibImage : public QWidget {
    Q_OBJECT
public:
    DibImage(QWidget* container, const DibImageList& list, int pictureIndex);

    int pictureIndex() const { return m_index; }
    void setPictureIndex(int index);
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity); // clamped to 0..255
    void sizeToPicture();

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint pos);
    void moved(QPoint pos);
    void released(Qt::MouseButton button, QPoint pos);
    void clicked(); // a left press and release over the picture; before released()

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const DibImageList& m_list;
    int m_index = 0;
    int m_opacity = 255;
    bool m_leftDown = false;
};

} // namespace kelvaro
