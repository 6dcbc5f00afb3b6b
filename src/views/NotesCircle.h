#pragma once

#include "model/NoteNames.h"

#include <QPixmap>
#include <QWidget>

#include <array>

namespace kelvaro {

class PictureButton;

// The circle of twelve note-name buttons on its background picture, placed
// by CircleLayout: C at the top, clockwise by semitones. A button reports
// its pitch class; the pointer on the background is reported so the window
// can drag the panel. Its pictures are read when they are first painted,
// as most drills never show it.
class NotesCircle : public QWidget {
    Q_OBJECT
public:
    explicit NotesCircle(QWidget* parent = nullptr);

    // A glowing button has a ring along its rim and a halo this wide beyond
    // it, fading out from the colour.
    static constexpr int GlowWidth = 6;
    static constexpr QRgb GlowColour = 0xFFFFD23Cu;

    PictureButton* button(int pitchClass) const; // 0 = C .. 11 = B; null outside
    // The style of the names on the faces.
    void setNameStyle(NoteNameStyle style);
    NoteNameStyle nameStyle() const { return m_style; }
    // The picture of a face in a style, normal or lit under the pointer.
    static QString faceArt(int pitchClass, NoteNameStyle style, bool hover);
    const QPixmap& backgroundPicture();
    // One button glows (the right answer after a miss); -1 none.
    void setGlowing(int pitchClass);
    int glowingPitchClass() const { return m_glowing; }
    // Where the glow of a button is painted, and repainted, in design pixels.
    static QRect glowRect(int pitchClass);
    // The circle at a UI scale (see UiScale): the panel, its buttons and
    // its pictures, which are drawn from their sharp copies.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // Where a button lies in the panel at the current scale; what is
    // painted there and what a click there hits.
    QRect buttonRect(int pitchClass) const;

Q_SIGNALS:
    void pitchClassClicked(int pitchClass);
    // Left-button presses and releases and every move on the background, in
    // the panel's own pixels.
    void backgroundPressed(QPoint localPos);
    void backgroundMoved(QPoint localPos, Qt::MouseButtons buttons);
    void backgroundReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readBackground();
    void showFaces();
    const QPixmap& shownBackground();

    QPixmap m_background;
    std::array<PictureButton*, 12> m_buttons{};
    NoteNameStyle m_style = NoteNameStyle::English;
    int m_glowing = -1;
    double m_scale = 1.0;
    QPixmap m_scaledBackground; // at m_scale; made when first painted
};

} // namespace kelvaro
