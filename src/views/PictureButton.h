#pragma once

#include <QPixmap>
#include <QWidget>

namespace kelvaro {

// A widget that shows one picture at its top-left corner and reports clicks:
// the start button, the title-bar glyphs, the skin switch and the circle
// buttons. An optional hover picture replaces the normal one under the
// pointer, and a disabled picture replaces it while the widget is disabled.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Shows picture; with autoSize the widget takes the picture's size.
    void setPicture(const QPixmap& picture, bool autoSize = true);
    void setHoverPicture(const QPixmap& picture);
    void setDisabledPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_hover;
    QPixmap m_disabled;
    bool m_under = false;
    bool m_down = false;
};

} // namespace kelvaro
