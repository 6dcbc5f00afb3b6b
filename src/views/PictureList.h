#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace kelvaro {

// The pictures of a PictureStack, whose pixels are read and changed in
// place; every PictureLayer showing a picture shows a change after its
// stack repaints. A masked picture carries each pixel's opacity; an opaque
// one is fully opaque in every pixel, whatever is written into it, so it
// covers what lies beneath on any window, with or without an alpha channel.
//
// A picture may carry a sharp copy: the same drawing at two or three times
// its size, painted where the screen and the scale have the pixels for it.
// Pixels are always read and written at 1x, and every change reaches the
// sharp copy too (a pixel becomes its 2 x 2 or 3 x 3 block).
class PictureList {
public:
    // Adds a copy of picture; sharp, if given, must be the same picture at
    // exactly twice or three times the size, or it is left out.
    int add(const QImage& picture, bool masked, const QImage& sharp = {});
    // Holds a place for a picture of that size that is made when first
    // shown (fill): until then it has no pixels, and reading, writing or
    // inverting them does nothing.
    int addPending(QSize size, bool masked);
    bool isPending(int index) const { return at(index).image.isNull(); }
    // Gives a pending picture its pixels; a picture of another size is
    // left out.
    void fill(int index, const QImage& picture);
    // Replaces the sharp copy (a null image drops it), on the same terms.
    void setSharpPicture(int index, const QImage& sharp);
    int count() const { return static_cast<int>(m_pictures.size()); }

    bool isMasked(int index) const { return at(index).masked; }
    QSize size(int index) const { return at(index).size; }
    // Format_ARGB32, never premultiplied.
    const QImage& picture(int index) const { return at(index).image; }
    // The sharp copy (its device pixel ratio is its detail), or a null image.
    const QImage& sharpPicture(int index) const { return at(index).sharp; }
    // How many times the picture's size the sharp copy is; 1 without one.
    int sharpDetail(int index) const { return at(index).detail; }

    // A pixel as 0xAARRGGBB; (x, y) counts y from the top row. Out-of-range
    // positions read 0 and are not written. Writes to an opaque picture keep
    // full opacity.
    QRgb pixel(int index, int x, int y) const;
    void setPixel(int index, int x, int y, QRgb value);
    // red, green, blue := 255 - value in every pixel; opacity stays.
    void invertColours(int index);
    // The copy with the pixels for a UI scale on a screen of that ratio: the
    // sharp copy where the scale asks for more than 1x (UiScale::detailFor)
    // and there is one, else the picture. Layers draw it scaled as they
    // paint, so no copy at the size shown is kept beside it.
    const QImage& shownPicture(int index, double scale, qreal ratio) const;
    // An opaque picture smoothly scaled from shownPicture to the device
    // pixels UiScale gives it (ratio as its device pixel ratio), made when
    // first asked for at that size and kept until its pixels change or it
    // is dropped: a repaint then copies it rather than scaling it again.
    // The staff costs 1.3 MB at 1920 x 1200; a copy of more than 2 MiB (the
    // staff at 3840 x 2160 would take 4.4 MB) is not made. A masked picture,
    // or one too large, gives a null image.
    const QImage& scaledCopy(int index, double scale, qreal ratio) const;
    // Gives back a scaled copy no layer shows any more.
    void dropScaledCopy(int index);

private:
    struct Entry {
        QImage image;
        QSize size; // the image's, also while it is pending
        bool masked = false;
        QImage sharp; // as image, at `detail` times the size; may be null
        int detail = 1;
        mutable QImage scaled; // see scaledCopy
    };
    const Entry& at(int index) const { return m_pictures.at(static_cast<size_t>(index)); }
    Entry& at(int index) { return m_pictures.at(static_cast<size_t>(index)); }
    std::vector<Entry> m_pictures;
};

} // namespace kelvaro
