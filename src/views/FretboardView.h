#pragma once

#include "FretboardGeometry.h"
#include "Position.h"
#include "Skin.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace kelvaro {

class SpellingTable;

// The fretboard: the skin's picture drawn over the whole widget, mirrored
// when left-handed, with the marker ball. Painting, hit testing and the
// marker all read one FretboardGeometry. The picture is decoded (and
// mirrored) once per size, straight at that size, and only when it is first
// painted: a repaint is a plain copy, a hover costs only a hit test, and
// the large picture never sits in memory at full size. It shows what it is
// given and reports presses and, while previews are enabled, the note under
// the pointer.
class FretboardView : public QWidget {
    Q_OBJECT
public:
    explicit FretboardView(const SpellingTable& table, QWidget* parent = nullptr);

    // The skin's picture and rectangles. A marker on a position the new
    // skin lacks is hidden; any other stays on its position.
    void setSkin(const Skin& skin);
    const Skin& skin() const { return m_geometry.skin(); }
    void setLeftHanded(bool leftHanded);
    bool leftHanded() const { return m_geometry.leftHanded(); }

    // The ball centred on a position's rectangle; a position the skin lacks
    // shows none.
    void showMarker(Position position);
    void hideMarker();
    std::optional<Position> marker() const { return m_marker; }
    // Where the ball picture is painted, in widget pixels; empty while hidden.
    QRectF markerRect() const;

    // Hover previews, only while no drill runs.
    void setPreviewEnabled(bool on);
    bool previewEnabled() const { return m_previewEnabled; }

    const FretboardGeometry& fretboardGeometry() const { return m_geometry; }
    // The size of the skin's picture as drawn by the art generator, which
    // the ball's size follows.
    QSize pictureSize() const { return m_pictureSize; }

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const QPixmap& scaledPicture();
    void preview(Position position, int x);
    void clearPreview();
    void setHandCursor(bool hand);

    const SpellingTable& m_table;
    FretboardGeometry m_geometry;
    QSize m_pictureSize;
    QPixmap m_scaled; // the picture at the widget's size, mirrored when left-handed
    bool m_scaledMirrored = false;
    QImage m_ball;
    std::optional<Position> m_marker;
    bool m_previewEnabled = true;
    QString m_previewed; // the spelling last reported; empty when none
    int m_previewedString = 0;
    int m_lastHoverX = 0;
    bool m_handCursor = false;
};

} // namespace kelvaro
