#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace kelvaro {

// Shows a bitmap 1:1 at its top-left corner: the verdict banner and the
// Visualize prompt, whose texts are drawn into their bitmaps as smooth text
// on black. The bitmap holds one pixel per logical pixel and is what is read
// back; on a screen with more device pixels a sharp copy (the same drawing
// at that device pixel ratio) is painted in its place. At a UI scale the
// widget covers its design size times the scale, and the sharp copy is drawn
// for the device pixels that covers: captions in their font at the scaled
// size, pictures from their sharp copies.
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
    // The size the bitmap is drawn for; the widget is this times the scale.
    QSize designSize() const { return m_designSize; }
    void setScale(double scale);
    double scale() const { return m_scale; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button, QPoint pos);

protected:
    // One line of text, drawn from its top-left point in the widget's font.
    struct Caption {
        QPoint topLeft;
        QString text;
        QColor colour;
    };
    // The widget's size in black with the captions drawn on it, at 1x and,
    // on a sharp screen, at the screen's ratio.
    void drawCaptions(std::initializer_list<Caption> captions);
    void setDesignSize(QSize size);
    // Draws what is shown again, for a new scale; the captions by default.
    virtual void redraw();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawStoredCaptions();

    QImage m_bitmap;
    QImage m_sharp;
    QSize m_designSize;
    double m_scale = 1.0;
    std::vector<Caption> m_captions;
    qint64 m_sharpOf = 0; // the bitmap's cache key when m_sharp was drawn
};

} // namespace kelvaro
