#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kelvaro {

// A widget that shows one picture at its top-left corner and reports clicks:
// the start button, the title-bar glyphs, the skin switch and the circle
// buttons. An optional hover picture replaces the normal one under the
// pointer, and a disabled picture replaces it while the widget is disabled.
// Pictures given as art are read only when first painted or asked for, so
// a button that is hidden at start costs no decoding.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Shows picture; with autoSize the widget takes the picture's size
    // times the scale.
    void setPicture(const QPixmap& picture, bool autoSize = true);
    void setHoverPicture(const QPixmap& picture);
    void setDisabledPicture(const QPixmap& picture);
    // The picture and hover picture from the built-in art (paths as
    // loadArt takes them), read at the ratio of the button's screen when
    // first needed; the widget keeps the size it is given.
    void setArt(const QString& picture, const QString& hover);
    const QPixmap& picture() const;
    // The pictures painted at scale times their size, smoothly; art is read
    // again in the variant with the pixels for the new scale (more detail
    // when larger, less when smaller again). The widget's size is the
    // caller's.
    void setScale(double scale);
    double scale() const { return m_scale; }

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
    void readPendingArt() const;

    // Read on demand from the art paths, hence mutable.
    mutable QPixmap m_picture;
    mutable QPixmap m_hover;
    QString m_pictureArt; // empty for pictures given as pixmaps
    QString m_hoverArt;
    mutable qreal m_artRatio = 0; // the ratio the art was read at; 0 before
    double m_scale = 1.0;
    QPixmap m_disabled;
    bool m_under = false;
    bool m_down = false;
};

} // namespace kelvaro
