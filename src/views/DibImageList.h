#pragma once

#include <QColor>
#include <QImage>

#include <vector>

namespace kelvaro {

// A list of 32-bit pictures whose pixels are read and changed in place:
// blue, green, red and a fourth byte that is each pixel's opacity in a
// masked picture and is ignored in an opaque one. Every DibImage showing a
// picture shows a change after its container repaints.
//
// A picture may carry a sharp copy: the same drawing at a device pixel
// ratio of 2, painted on screens that have the pixels for it. Pixels are
// always read and written at 1x; setPixel() and invertColours() change the
// sharp copy in step (a pixel becomes its 2 x 2 block), while a pass through
// scanLine() cannot be followed and drops the copy, so the 1x picture is
// shown as changed.
class DibImageList {
public:
    // Adds a copy of picture; masked pictures are drawn with their opacity.
    // sharp, if given, must be the same picture at exactly twice the size.
    int add(const QImage& picture, bool masked, const QImage& sharp = {});
    int count() const { return static_cast<int>(m_pictures.size()); }

    bool isMasked(int index) const { return m_pictures.at(static_cast<size_t>(index)).masked; }
    QSize size(int index) const { return picture(index).size(); }
    const QImage& picture(int index) const {
        return m_pictures.at(static_cast<size_t>(index)).image;
    }

    // A pixel as 0xAARRGGBB (stored as the bytes B, G, R, A); (x, y) counts
    // y from the top row. Out-of-range positions read 0 and are not written.
    QRgb pixel(int index, int x, int y) const;
    void setPixel(int index, int x, int y, QRgb value);
    // Direct access to one row of a picture, for whole-picture passes.
    QRgb* scanLine(int index, int y);
    // blue, green, red := 255 - value in every pixel; the fourth byte stays.
    void invertColours(int index);

    // The sharp copy (device pixel ratio 2), or a null image.
    const QImage& sharpPicture(int index) const {
        return m_pictures.at(static_cast<size_t>(index)).sharp;
    }

    // The picture as drawn: a masked one with its opacity, an opaque one
    // with every pixel opaque. Rebuilt after its pixels change.
    const QImage& displayImage(int index) const;

    // A window colour in pixel form: its blue, green and red, and 0 in the
    // fourth byte.
    static QRgb ColorToPixel(const QColor& colour);

private:
    struct Entry {
        QImage image; // Format_ARGB32, never premultiplied
        bool masked = false;
        QImage sharp;           // as image, at twice the size; may be null
        mutable QImage display; // null while out of date
    };
    Entry& entry(int index) { return m_pictures.at(static_cast<size_t>(index)); }
    std::vector<Entry> m_pictures;
};

} // namespace kelvaro
