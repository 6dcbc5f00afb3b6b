#include "FretboardView.h"

#include "ArtLoader.h"
#include "NoteSpelling.h"
#include "SpellingTable.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelvaro {

namespace {
QImage skinPicture(const Skin& skin) {
    const QString name = QString::fromLatin1(skin.picture.data(), qsizetype(skin.picture.size()));
    return QImage(QStringLiteral(":/art/fretboard/") + name + QStringLiteral(".jpg"));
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
    m_picture = skinPicture(m_geometry.skin());
    m_geometry.setSize(width(), height());
    // The ball is drawn scaled with the board; on a large window of a sharp
    // screen the 2x ball keeps it crisp. It lies in the middle of its picture.
    m_ball = loadArtImage(QStringLiteral(":/art/fretboard/marker.png"), devicePixelRatioF());
}

void FretboardView::setSkin(const Skin& skin) {
    if (skin == m_geometry.skin())
        return;
    m_geometry.setSkin(skin);
    m_picture = skinPicture(skin);
    m_scaled = QPixmap();
    if (m_marker && m_marker->fret > skin.lastFret)
        m_marker.reset();
    clearPreview();
    update();
}

void FretboardView::setLeftHanded(bool leftHanded) {
    if (leftHanded == m_geometry.leftHanded())
        return;
    m_geometry.setLeftHanded(leftHanded);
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
    if (!m_marker || m_ball.isNull() || m_picture.isNull())
        return {};
    const double scale =
        std::min(width() / double(m_picture.width()), height() / double(m_picture.height()));
    const QSizeF size = m_ball.deviceIndependentSize() * scale;
    const QPointF centre = centreOf(m_geometry.rect(*m_marker));
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

void FretboardView::setPreviewEnabled(bool on) {
    m_previewEnabled = on;
    m_previewed.clear();
}

const QPixmap& FretboardView::scaledPicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize target(qRound(width() * ratio), qRound(height() * ratio));
    if (m_picture.isNull() || target.isEmpty())
        return m_scaled;
    const bool mirrored = m_geometry.leftHanded();
    if (m_scaled.size() != target || m_scaled.devicePixelRatio() != ratio ||
        m_scaledMirrored != mirrored) {
        QImage scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mirrored)
            scaled = scaled.mirrored(true, false);
        m_scaled = QPixmap::fromImage(scaled);
        m_scaled.setDevicePixelRatio(ratio);
        m_scaledMirrored = mirrored;
    }
    return m_scaled;
}

void FretboardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QPixmap& picture = scaledPicture();
    if (picture.isNull())
        p.fillRect(event->rect(), Qt::black);
    else
        p.drawPixmap(0, 0, picture);
    const QRectF ball = markerRect();
    if (!ball.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ball, m_ball);
    }
}

void FretboardView::resizeEvent(QResizeEvent* event) {
    m_geometry.setSize(width(), height());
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
    if (!m_previewEnabled)
        return;
    if (hit)
        preview(*hit, pos.x());
    else
        clearPreview();
}

void FretboardView::leaveEvent(QEvent* event) {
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
