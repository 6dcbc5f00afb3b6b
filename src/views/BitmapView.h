#pragma once

#include <QImage>
#include <QWidget>

namespace kelvaro {

// Shows a bitmap 1:1 at its top-left corner: the verdict banner and the
// Visualize prompt, whose texts are drawn into their bitmaps. The bitmap
// holds one pixel per logical pixel and is what the program reads back; on
// a screen with more device pixels a sharp copy (the same drawing with that
// device pixel ratio) may be painted in its place.
class BitmapView : public QWidget {
    Q_OBJECT
public:
    explicit BitmapView(QWidget* parent = nullptr);

    // sharp, if not null, is bitmap drawn again at a device pixel ratio
    // above 1; it is painted until bitmap is changed.
    void setBitmap(const QImage& bitmap, const QImage& sharp = {});
    const QImage& bitmap() const { return m_bitmap; }
    QImage& bitmap() { return m_bitmap; } // edit in place, then update()
    // The picture painted on a screen of the widget's ratio.
    const QImage& shownBitmap() const;

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_bitmap;
    QImage m_sharp;
    qint64 m_sharpOf = 0; // the bitmap's cache key when m_sharp was drawn
};

} // namespace kelvaro
