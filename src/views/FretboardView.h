#pragma once

#include "DrillState.h"
#include "FretGeometry.h"
#include "NoteSpelling.h"
#include "SpellingTable.h"
#include "UserLimits.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace kelvaro {

// The fretboard picture of the active skin with its marker ball. Painting
// and hit testing share one FretGeometry; the picture is scaled once per
// size and drawn 1:1. Outside a drill the pointer previews the note under
// it; presses either mark a position or, off the positions, move the window.
class FretboardView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PictureWidth = 2000;
    static constexpr int PictureHeight = 1250;

    FretboardView(UserLimits& limits, DrillState& drill, const SpellingTable& table,
                  SpellingList& spellings, QWidget* parent = nullptr);

    // Shows the skin's picture (never mirrored) and loads and scales its
    // rectangles. Any other keyword keeps the picture and table shown.
    void ApplySkin(const std::string& keyword);
    void ScaleFretRects(int width, int height);
    void CreateFretMarker();
    // Centres the ball on a position of the active skin and shows it.
    void PlaceFretMarker(int stringNo, int fret);
    void setMarkerVisible(bool visible);
    bool markerVisible() const { return m_markerVisible; }
    QRectF markerLocation() const { return m_markerLocation; } // picture pixels

    // Mirrors the shown picture (and the marker on it) left to right.
    void flipPicture();
    // Mirrors the hit rectangles about the widget's width.
    void MirrorFretRects();
    // The left-handed toggle: picture and rectangles mirrored in place.
    void mirrorHand();

    const FretGeometry& fretGeometry() const { return m_geometry; }
    const QImage& picture() const { return m_picture; }
    int LastHoverX() const { return m_lastHoverX; }
    // Picture pixels per widget pixel's inverse: widget = picture * scale.
    double pictureScale() const;

Q_SIGNALS:
    // A press that hit no string-and-fret position: the window moves.
    void emptyPressed();
    // A press on a position during a Show note drill: the answer.
    void positionPressed(int stringNo, int fret);
    // The note under the pointer while no drill runs, and its leaving.
    void previewNote(const QString& spelling, int stringNo, const QString& displayName);
    void previewCleared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QPixmap& scaledPicture();
    QPoint controlToBitmap(QPoint control) const;
    void setHandCursor(bool hand);

    UserLimits& m_limits;
    DrillState& m_drill;
    const SpellingTable& m_table;
    SpellingList& m_spellings;
    FretGeometry m_geometry;

    QImage m_picture;
    QPixmap m_scaled; // m_picture at the current size, made once per size
    QImage m_marker;
    QRectF m_markerLocation;
    bool m_markerVisible = false;
    bool m_handCursor = false;
    int m_lastHoverX = 0;
};

} // namespace kelvaro
