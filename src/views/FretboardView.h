#pragma once

#include "history/Heatmap.h"
#include "model/FretboardGeometry.h"
#include "model/FretboardPicture.h"
#include "model/Position.h"
#include "model/Skin.h"
#include "views/FretMarkLayer.h"
#include "views/FretboardOverlay.h"
#include "views/TiledImage.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

class SpellingTable;

// The fretboard: the instrument's neck drawn over the whole widget, mirrored
// when left-handed, with the marker ball and what FretboardOverlay draws:
// a heatmap, highlighted positions, the hover mark, the key cursor, the capo
// and fret numbers. Painting, hit testing, the marker and the accessible
// positions all read one FretboardGeometry. A six-string guitar is the skin's
// picture: at the design size shown from the bare pixels compiled in, with no
// decoding; at any other size made (and mirrored) once per size, only when it
// is first painted, the large picture decoded straight at that size so it
// never sits in memory whole. Any other neck is painted by NeckPainter once
// per size, look and hand. Large pictures and drawn necks are kept in tiles
// (TiledImage) without the black ones; a repaint copies the tiles it meets
// and a hover costs only a hit test. It shows what it is given and reports presses and, while
// previews are enabled, the note under the pointer.
class FretboardView : public QWidget {
    Q_OBJECT
public:
    explicit FretboardView(const SpellingTable& table, QWidget* parent = nullptr);

    // The skin's picture and rectangles, or the look of a drawn neck. A
    // marker on a position the new skin lacks is hidden; any other stays on
    // its position.
    void setSkin(const Skin& skin);
    const Skin& skin() const { return m_geometry.skin(); }
    // The neck shown: its strings, frets and capo. Marks on positions it
    // lacks go.
    void setInstrument(const Instrument& instrument);
    const Instrument& instrument() const { return m_geometry.instrument(); }
    void setLeftHanded(bool leftHanded);
    bool leftHanded() const { return m_geometry.leftHanded(); }

    // The ball centred on a position's rectangle; a position the skin lacks
    // shows none.
    void showMarker(Position position);
    void hideMarker();
    std::optional<Position> marker() const { return m_marker; }
    // Where the ball picture is painted, in widget pixels; empty while hidden.
    QRectF markerRect() const;

    // One skill's figures over the positions, with a legend headed by title;
    // positions without a figure stay as they are.
    void setHeatmap(const Heatmap& heatmap, const QString& title);
    void clearHeatmap();
    const std::optional<Heatmap>& heatmap() const { return m_heatmap; }
    QString heatmapTitle() const { return m_heatmapTitle; }
    // Where the legend is drawn; empty without a heatmap.
    QRect legendRect() const;

    // Positions to look at, ringed in a colour of their own (the right
    // answer after a miss, for instance). Positions the skin lacks are left out.
    void setHighlightedPositions(std::vector<Position> positions);
    void clearHighlights();
    const std::vector<Position>& highlightedPositions() const { return m_highlights; }

    // Whether the positions tell a screen reader their notes; not while a
    // drill asks for the note of a marked position, which they would give
    // away.
    void setNotesTold(bool told) { m_notesTold = told; }
    bool notesTold() const { return m_notesTold; }

    // A mark on the position under the pointer.
    void setHoverHighlight(bool enabled);
    bool hoverHighlight() const { return m_hoverHighlight; }
    // The position the hover mark is on; none while disabled or off the positions.
    std::optional<Position> hoveredPosition() const { return m_hovered; }
    // The part a hover mark on position covers, which is all a move repaints.
    QRect hoverRect(Position position) const { return m_overlay.hoverRect(position); }

    // The keyboard's cursor, given by whoever owns it; while previews are
    // enabled its note is previewed as the pointer's would be. It goes away
    // (keyCursorDismissed) when the pointer moves over the board, the board
    // is disabled, a drill starts or ends, or the skin lacks its position.
    void setKeyCursor(std::optional<Position> position);
    std::optional<Position> keyCursor() const { return m_keyCursor; }

    // Fret numbers under the neck, with the inlay dots on a picture without them.
    void setFretNumbersVisible(bool visible);
    bool fretNumbersVisible() const { return m_fretNumbers; }

    // Hover previews, only while no drill runs.
    void setPreviewEnabled(bool on);
    bool previewEnabled() const { return m_previewEnabled; }

    const FretboardGeometry& fretboardGeometry() const { return m_geometry; }
    // The size of the skin's picture as drawn by the art generator, which
    // the ball's size follows.
    QSize pictureSize() const { return {FretboardPicture::Width, FretboardPicture::Height}; }

Q_SIGNALS:
    // A left press on a position.
    void positionPressed(kelvaro::Position position);
    // Any press off the positions, where the pointer was on the screen.
    void emptyPressed(QPoint globalPos);
    // The note under the pointer while previews are enabled: the first
    // spelling of its position, or the flat one when the pointer moves
    // towards the nut; and the pointer leaving the positions.
    void notePreviewed(const QString& spelling, int stringNo, const QString& name);
    void previewCleared();
    // The key cursor was taken away by the board (see setKeyCursor).
    void keyCursorDismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void preparePicture();
    void prepareNeck();
    void paintFretMarks(QPainter& p, const QRect& repainted);
    void makeFretMarks();
    void showDeferredFretMarks();
    void dropMissingMarks();
    const QImage& ball() const;
    void preview(Position position, int x);
    void clearPreview();
    void setHandCursor(bool hand);
    void setHovered(std::optional<Position> position);
    void reportPreview(const std::string& spelling, int stringNo);
    void dismissKeyCursor();

    const SpellingTable& m_table;
    FretboardGeometry m_geometry;
    FretboardOverlay m_overlay{m_geometry};
    // At the widget's device pixels, mirrored when left-handed: the picture
    // up to its design size, or the larger picture or drawn neck in tiles.
    TiledImage m_tiles;
    bool m_pictureMirrored = false;
    mutable QImage m_ball; // read when first needed
    std::optional<Position> m_marker;
    bool m_previewEnabled = true;
    bool m_notesTold = true;
    QString m_previewed; // the spelling last reported; empty when none
    int m_previewedString = 0;
    int m_lastHoverX = 0;
    bool m_handCursor = false;
    std::optional<Heatmap> m_heatmap;
    QString m_heatmapTitle;
    std::vector<Position> m_highlights;
    bool m_hoverHighlight = false;
    std::optional<Position> m_hovered;
    std::optional<Position> m_keyCursor;
    QPoint m_lastPointer{-1, -1}; // global; a move must travel to dismiss the key cursor
    bool m_fretNumbers = false;
    // The fret numbers and dots as drawn for the geometry at hand; the first
    // frame goes without them (see paintFretMarks).
    FretMarkLayer m_marks;
    bool m_painted = false;
    bool m_marksDeferred = false;
};

} // namespace kelvaro
