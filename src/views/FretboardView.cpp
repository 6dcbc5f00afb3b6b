#include "FretboardView.h"

#include "ArtLoader.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kelvaro {

FretboardView::FretboardView(UserLimits& limits, DrillState& drill, const SpellingTable& table,
                             SpellingList& spellings, QWidget* parent)
    : QWidget(parent), m_limits(limits), m_drill(drill), m_table(table), m_spellings(spellings),
      m_geometry(limits) {
    setObjectName(QStringLiteral("Image321"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FretboardView::ApplySkin(const std::string& keyword) {
    m_limits.SkinName = keyword;
    if (keyword == "classical" || keyword == "fender") {
        m_picture =
            QImage(QStringLiteral(":/art/fretboard/%1.jpg").arg(QString::fromStdString(keyword)));
        m_scaled = QPixmap();
        m_geometry.RectLines = TStringManager::SplitText(BuiltInRectTable(keyword), "\r\n");
        m_geometry.LoadFretRects(m_geometry.RectLines);
        update();
    }
    ScaleFretRects(width(), height());
}

void FretboardView::ScaleFretRects(int width, int height) {
    m_geometry.ScaleFretRects(width, height);
}

void FretboardView::CreateFretMarker() {
    // The ball is drawn scaled with the board; on a large window of a sharp
    // screen the 2x ball keeps it crisp.
    m_marker = loadArtImage(QStringLiteral(":/art/fretboard/marker.png"), devicePixelRatioF());
    m_markerLocation = QRectF(QPointF(0, 0), m_marker.deviceIndependentSize());
    setMarkerVisible(false);
}

double FretboardView::pictureScale() const {
    return std::min(width() / double(PictureWidth), height() / double(PictureHeight));
}

// Widget pixels to picture pixels in 16.16 fixed point, truncating.
QPoint FretboardView::controlToBitmap(QPoint control) const {
    const double scale = pictureScale();
    if (scale <= 0)
        return control;
    const qint64 factor = qRound64(65536.0 / scale);
    return {int(control.x() * factor / 65536), int(control.y() * factor / 65536)};
}

void FretboardView::PlaceFretMarker(int stringNo, int fret) {
    const FretRect r = m_geometry.rect(stringNo, fret);
    const QPoint p0 = controlToBitmap({r.left, r.top});
    const QPoint p1 = controlToBitmap({r.right, r.bottom});
    const QSizeF ball = m_marker.deviceIndependentSize(); // picture pixels
    const double w = ball.width(), h = ball.height();
    // The ball sits at a third of its picture, so a third puts it centred.
    const float left = float(p0.x() - w / 3 + (p1.x() - p0.x()) / 2.0);
    const float top = float(p0.y() - h / 3 + (p1.y() - p0.y()) / 2.0);
    m_markerLocation = QRectF(left, top, w, h);
    setMarkerVisible(true);
    update();
}

void FretboardView::setMarkerVisible(bool visible) {
    m_markerVisible = visible;
    update();
}

void FretboardView::flipPicture() {
    m_picture.mirror(true, false);
    m_scaled = QPixmap();
    m_markerLocation.moveLeft(PictureWidth - m_markerLocation.right());
    update();
}

void FretboardView::MirrorFretRects() {
    m_geometry.MirrorFretRects(width());
}

void FretboardView::mirrorHand() {
    flipPicture();
    MirrorFretRects();
}

const QPixmap& FretboardView::scaledPicture() {
    const qreal dpr = devicePixelRatioF();
    const double scale = pictureScale();
    const QSize target(qRound(PictureWidth * scale * dpr), qRound(PictureHeight * scale * dpr));
    if (m_picture.isNull() || target.isEmpty())
        return m_scaled;
    if (m_scaled.size() != target || m_scaled.devicePixelRatio() != dpr) {
        m_scaled = QPixmap::fromImage(
            m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(dpr);
    }
    return m_scaled;
}

void FretboardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    const QPixmap& picture = scaledPicture();
    if (!picture.isNull())
        p.drawPixmap(0, 0, picture);
    if (m_markerVisible && !m_marker.isNull()) {
        const double scale = pictureScale();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(m_markerLocation.topLeft() * scale, m_markerLocation.size() * scale),
                    m_marker);
    }
}

void FretboardView::setHandCursor(bool hand) {
    if (hand == m_handCursor)
        return;
    m_handCursor = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FretboardView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const FretHit hit = m_geometry.HitTestFretboard(pos.x(), pos.y());
    if (hit.fret == -1) {
        setHandCursor(false);
        if (!m_drill.DrillRunning)
            Q_EMIT previewCleared();
        return;
    }
    setHandCursor(true);
    if (m_drill.DrillRunning)
        return;
    SplitSpellings(m_table.cell(hit.stringNo, hit.fret), m_spellings);
    if (m_spellings.empty())
        return;
    std::string spelling = m_spellings.front();
    const bool towardsNut = m_limits.LeftHanded ? pos.x() > m_lastHoverX : pos.x() < m_lastHoverX;
    if (towardsNut)
        spelling = PreferFlatSpelling(m_spellings, spelling);
    Q_EMIT previewNote(QString::fromStdString(spelling), hit.stringNo,
                       QString::fromStdString(DisplayName(spelling)));
    m_lastHoverX = pos.x();
}

void FretboardView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QPoint pos = event->position().toPoint();
    const FretHit hit = m_geometry.HitTestFretboard(pos.x(), pos.y());
    m_drill.MarkedFret = hit.fret;
    m_drill.MarkedString = hit.stringNo;
    if (hit.fret == -1) {
        Q_EMIT emptyPressed();
        return;
    }
    if (m_drill.DrillRunning && m_drill.QuestionKind == "shownote") {
        PlaceFretMarker(hit.stringNo, hit.fret);
        Q_EMIT positionPressed(hit.stringNo, hit.fret);
    }
}

} // namespace kelvaro
