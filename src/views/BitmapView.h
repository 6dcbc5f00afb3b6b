#pragma once

#include <QImage>
#include <QWidget>

namespace kelvaro {

// Shows a bitmap 1:1 at its top-left corner: the verdict banner and the
// Visualize prompt, whose texts are drawn into their bitmaps.
class BitmapView : public QWidget {
    Q_OBJECT
public:
    explicit BitmapView(QWidget* parent = nullptr);

    void setBitmap(const QImage& bitmap);
    const QImage& bitmap() const { return m_bitmap; }
    QImage& bitmap() { return m_bitmap; } // edit in place, then update()

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_bitmap;
};

} // namespace kelvaro
