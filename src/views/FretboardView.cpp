#include "FretboardView.h"

#include "ArtLoader.h"
#include "DesignSize.h"
#include "NoteSpelling.h"
#include "SpellingTable.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelvaro {

namespace {
// A skin has its picture large enough for a maximised window, and the same
// at the design size, which a window of the usual size shows as it is
// decoded; the large one gives the ball its scale.
QString picturePath(const Skin& skin, QSize target = {}) {
    const QString name = QString::fromLatin1(skin.picture.data(), qsizetype(skin.picture.size()));
    const bool designSize = !target.isEmpty() && target.width() <= DesignSize::Width &&
                            target.height() <= DesignSize::Height;
    return QStringLiteral(":/art/fretboard/") + name +
           (designSize ? QStringLiteral("-design.jpg") : QStringLiteral(".jpg"));
}

// The middle of the pixels a rectangle covers.
QPointF centreOf(const FretRect& r) {
    return {(r.left + r.right + 1) / 2.0, (r.top + r.bottom + 1) / 2.0};
}
} // namespace

FretboardView::FretboardView(const SpellingTable& table, QWidget* parent)
    : QWidget(parent), m_table(table) {
    setObjectName(QStringLiteral("fretboard"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pictureSize = artImageSize(picturePath(m_geometry.skin()));
    m_geometry.setSize(width(), height());
    // The ball is drawn scaled with the board; on a large window of a sharp
    // screen the 2x ball keeps it crisp. It lies in the middle of its picture.
    m_ball = loadArtImage(QStringLiteral(":/art/fretboard/marker.png"), devicePixelRatioF());
}

void FretboardView::setSkin(const Skin& skin) {
    if (skin == m_geometry.skin())
        return;
    m_geometry.setSkin(skin);
    m_pictureSize = artImageSize(picturePath(skin));
    m_scaled = QPixmap();
    if (m_marker && m_marker->fret > skin.lastFret)
        m_marker.reset();
    m_hovered.reset();
    clearPreview();
    update();
}

void FretboardView::setLeftHanded(bool leftHanded) {
    if (leftHanded == m_geometry.leftHanded())
        return;
    m_geometry.setLeftHanded(leftHanded);
    m_hovered.reset();
    clearPreview();
    update();
}

void FretboardView::showMarker(Position position) {
    if (!position.onBoard() || position.fret > m_geometry.skin().lastFret)
        m_marker.reset();
    else
        m_marker = position;
    update();
}

void FretboardView::hideMarker() {
    m_marker.reset();
    update();
}

// The ball keeps its roundness when the board is stretched: it scales with
// the shorter side of the picture.
QRectF FretboardView::markerRect() const {
    if (!m_marker || m_ball.isNull() || m_pictureSize.isEmpty())
        return {};
    const double scale = std::min(width() / double(m_pictureSize.width()),
                                  height() / double(m_pictureSize.height()));
    const QSizeF size = m_ball.deviceIndependentSize() * scale;
    const QPointF centre = centreOf(m_geometry.rect(*m_marker));
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

void FretboardView::setHeatmap(const Heatmap& heatmap, const QString& title) {
    m_heatmap = heatmap;
    m_heatmapTitle = title;
    update();
}

void FretboardView::clearHeatmap() {
    if (!m_heatmap)
        return;
    m_heatmap.reset();
    update();
}

QRect FretboardView::legendRect() const {
    return m_heatmap ? m_overlay.legendRect() : QRect();
}

void FretboardView::setHighlightedPositions(std::vector<Position> positions) {
    const int lastFret = m_geometry.skin().lastFret;
    std::erase_if(positions, [lastFret](Position p) { return !p.onBoard() || p.fret > lastFret; });
    if (positions == m_highlights)
        return;
    m_highlights = std::move(positions);
    update();
}

void FretboardView::clearHighlights() {
    setHighlightedPositions({});
}

void FretboardView::setHoverHighlight(bool enabled) {
    if (enabled == m_hoverHighlight)
        return;
    m_hoverHighlight = enabled;
    if (!enabled)
        setHovered(std::nullopt);
}

void FretboardView::setFretNumbersVisible(bool visible) {
    if (visible == m_fretNumbers)
        return;
    m_fretNumbers = visible;
    update();
}

// Only the old and the new mark's rectangles are painted again.
void FretboardView::setHovered(std::optional<Position> position) {
    if (position == m_hovered)
        return;
    if (m_hovered)
        update(m_overlay.hoverRect(*m_hovered));
    m_hovered = position;
    if (m_hovered)
        update(m_overlay.hoverRect(*m_hovered));
}

void FretboardView::setPreviewEnabled(bool on) {
    m_previewEnabled = on;
    m_previewed.clear();
}

// A change of hand alone mirrors the pixels already decoded.
const QPixmap& FretboardView::scaledPicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize target(qRound(width() * ratio), qRound(height() * ratio));
    if (m_pictureSize.isEmpty() || target.isEmpty())
        return m_scaled;
    const bool mirrored = m_geometry.leftHanded();
    if (m_scaled.size() == target && m_scaled.devicePixelRatio() == ratio &&
        m_scaledMirrored == mirrored)
        return m_scaled;
    QImage picture;
    if (m_scaled.size() == target && m_scaled.devicePixelRatio() == ratio) {
        picture = m_scaled.toImage().mirrored(true, false);
    } else {
        m_scaled = QPixmap(); // the old size goes before the new one is decoded
        picture = loadArtImageAt(picturePath(m_geometry.skin(), target), target);
        if (mirrored)
            picture.mirror(true, false);
    }
    m_scaled = QPixmap::fromImage(std::move(picture));
    m_scaled.setDevicePixelRatio(ratio);
    m_scaledMirrored = mirrored;
    return m_scaled;
}

void FretboardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPixmap& picture = scaledPicture();
    if (picture.isNull())
        p.fillRect(event->rect(), Qt::black);
    else
        p.drawPixmap(0, 0, picture);
    // The classical fingerboard is plain, as on the instrument; the electric
    // picture has its dots drawn in.
    if (m_fretNumbers)
        m_overlay.paintFretNumbers(p, !m_geometry.skin().inlaysInPicture);
    if (m_heatmap)
        m_overlay.paintHeatmap(p, *m_heatmap, event->rect());
    if (m_hovered)
        m_overlay.paintHover(p, *m_hovered);
    const QRectF ball = markerRect();
    if (!ball.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ball, m_ball);
    }
    if (!m_highlights.empty())
        m_overlay.paintHighlights(p, m_highlights);
    if (m_heatmap && event->rect().intersects(m_overlay.legendRect()))
        m_overlay.paintLegend(p, m_heatmap->measure(), m_heatmapTitle);
}

void FretboardView::resizeEvent(QResizeEvent* event) {
    m_geometry.setSize(width(), height());
    m_hovered.reset();
    QWidget::resizeEvent(event);
}

void FretboardView::setHandCursor(bool hand) {
    if (hand == m_handCursor)
        return;
    m_handCursor = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FretboardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const std::optional<Position> hit = m_geometry.hitTest(pos.x(), pos.y());
    setHandCursor(hit.has_value());
    if (m_hoverHighlight)
        setHovered(hit);
    if (!m_previewEnabled)
        return;
    if (hit)
        preview(*hit, pos.x());
    else
        clearPreview();
}

void FretboardView::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    if (m_previewEnabled)
        clearPreview();
    QWidget::leaveEvent(event);
}

// Moving towards the nut (to the right when left-handed) prefers the flat.
void FretboardView::preview(Position position, int x) {
    const SpellingList spellings = m_table.spellingsAt(position);
    if (spellings.empty())
        return;
    std::string spelling = spellings.front();
    const bool towardsNut = m_geometry.leftHanded() ? x > m_lastHoverX : x < m_lastHoverX;
    if (towardsNut)
        spelling = preferFlatSpelling(spellings, spelling);
    m_lastHoverX = x;
    const QString shown = QString::fromStdString(spelling);
    if (shown == m_previewed && position.string == m_previewedString)
        return;
    m_previewed = shown;
    m_previewedString = position.string;
    Q_EMIT notePreviewed(shown, position.string, QString::fromStdString(displayName(spelling)));
}

void FretboardView::clearPreview() {
    if (m_previewed.isEmpty())
        return;
    m_previewed.clear();
    m_previewedString = 0;
    Q_EMIT previewCleared();
}

void FretboardView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    const std::optional<Position> hit = m_geometry.hitTest(pos.x(), pos.y());
    if (!hit)
        Q_EMIT emptyPressed(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        Q_EMIT positionPressed(*hit);
}

} // namespace kelvaro
