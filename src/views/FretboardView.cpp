#include "views/FretboardView.h"

#include "model/FretboardPicture.h"
#include "model/NoteSpelling.h"
#include "model/SpellingTable.h"
#include "views/ArtLoader.h"
#include "views/NeckLook.h"
#include "views/NeckPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace kelvaro {

namespace {
// A skin has its picture large enough for a maximised window, and the same
// at the design size as bare pixels, which a window of the usual size shows
// without a decode and smaller windows scale down.
QString picturePath(const Skin& skin, const char* suffix) {
    return QStringLiteral(":/art/fretboard/") +
           QString::fromLatin1(skin.picture.data(), qsizetype(skin.picture.size())) +
           QLatin1String(suffix);
}

constexpr QSize DesignPixels(FretboardPicture::DesignWidth, FretboardPicture::DesignHeight);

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
    m_geometry.setSize(width(), height());
}

// The ball is drawn scaled with the board; on a large window of a sharp
// screen the 2x ball keeps it crisp. It lies in the middle of its picture,
// which is read when a marker first shows: none does at start-up.
const QImage& FretboardView::ball() const {
    if (m_ball.isNull())
        m_ball = loadArtImage(QStringLiteral(":/art/fretboard/marker.png"), devicePixelRatioF());
    return m_ball;
}

void FretboardView::setSkin(const Skin& skin) {
    if (skin == m_geometry.skin())
        return;
    m_geometry.setSkin(skin);
    m_tiles = TiledImage();
    m_marks.clear();
    dropMissingMarks();
}

void FretboardView::setInstrument(const Instrument& instrument) {
    if (instrument == m_geometry.instrument())
        return;
    m_geometry.setInstrument(instrument);
    m_tiles = TiledImage();
    m_marks.clear();
    dropMissingMarks();
}

void FretboardView::dropMissingMarks() {
    if (m_marker && !m_geometry.has(*m_marker))
        m_marker.reset();
    if (m_keyCursor && !m_geometry.has(*m_keyCursor))
        dismissKeyCursor();
    std::erase_if(m_highlights, [this](Position p) { return !m_geometry.has(p); });
    m_hovered.reset();
    clearPreview();
    update();
}

void FretboardView::setLeftHanded(bool leftHanded) {
    if (leftHanded == m_geometry.leftHanded())
        return;
    m_geometry.setLeftHanded(leftHanded);
    m_marks.clear();
    m_hovered.reset();
    clearPreview();
    update();
}

void FretboardView::showMarker(Position position) {
    if (!m_geometry.has(position))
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
    if (!m_marker || ball().isNull() || pictureSize().isEmpty())
        return {};
    const double scale = std::min(width() / double(pictureSize().width()),
                                  height() / double(pictureSize().height()));
    const QSizeF size = ball().deviceIndependentSize() * scale;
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
    std::erase_if(positions, [this](Position p) { return !m_geometry.has(p); });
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
    if (!visible)
        m_marks.clear();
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
    if (on != m_previewEnabled)
        dismissKeyCursor(); // a drill starts or ends
    m_previewEnabled = on;
    m_previewed.clear();
}

void FretboardView::setKeyCursor(std::optional<Position> position) {
    if (position && !m_geometry.has(*position))
        position.reset();
    if (position == m_keyCursor)
        return;
    if (m_keyCursor)
        update(m_overlay.keyCursorRect(*m_keyCursor));
    m_keyCursor = position;
    if (!m_keyCursor)
        return;
    update(m_overlay.keyCursorRect(*m_keyCursor));
    if (m_previewEnabled) {
        const SpellingList spellings = m_table.spellingsAt(*m_keyCursor);
        if (!spellings.empty())
            reportPreview(spellings.front().text(), m_keyCursor->string);
    }
}

void FretboardView::dismissKeyCursor() {
    if (!m_keyCursor)
        return;
    update(m_overlay.keyCursorRect(*m_keyCursor));
    m_keyCursor.reset();
    Q_EMIT keyCursorDismissed();
}

void FretboardView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        dismissKeyCursor();
    if (event->type() == QEvent::FontChange)
        m_marks.clear();
    QWidget::changeEvent(event);
}

// The design size reads the stored pixels and a smaller size scales them
// down; a larger one decodes the large picture straight at that size. Either
// is kept in tiles, the all-black ones as their colour alone, and the pages
// of the program's file it was read from are given back.
void FretboardView::preparePicture() {
    const qreal ratio = devicePixelRatioF();
    const QSize target(qRound(width() * ratio), qRound(height() * ratio));
    if (target.isEmpty())
        return;
    const bool mirrored = m_geometry.leftHanded();
    if (m_tiles.size() == target && m_tiles.devicePixelRatio() == ratio) {
        // A change of hand alone mirrors the pixels already at hand.
        if (m_pictureMirrored != mirrored)
            m_tiles = m_tiles.mirrored();
        m_pictureMirrored = mirrored;
        return;
    }
    m_pictureMirrored = mirrored;
    m_tiles = TiledImage(); // the old size goes before the new one is made
    const bool fitsDesign =
        target.width() <= DesignPixels.width() && target.height() <= DesignPixels.height();
    const Skin& skin = m_geometry.skin();
    const QString source = picturePath(skin, fitsDesign ? "-design.rgb" : ".jpg");
    QImage picture =
        fitsDesign ? rawArtImage(source, DesignPixels) : loadArtImageAt(source, target);
    if (fitsDesign && target != DesignPixels)
        picture = picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Cut right-handed and mirrored as tiles, so either hand shows the
    // same pixels whichever was made first.
    picture.setDevicePixelRatio(ratio);
    m_tiles = TiledImage(picture,
                         fitsDesign ? TiledImage::Darkness::AsItIs : TiledImage::Darkness::ToBlack);
    picture = QImage();
    if (mirrored)
        m_tiles = m_tiles.mirrored();
    // The skins' pictures lie side by side in the program's file.
    for (const Skin* each : {&classicalSkin(), &electricSkin()})
        releaseArtPages(picturePath(*each, fitsDesign ? "-design.rgb" : ".jpg"));
}

// Painted in full once per size, look and hand, then kept in tiles;
// flipping the hand alone mirrors the tiles at hand.
void FretboardView::prepareNeck() {
    const qreal ratio = devicePixelRatioF();
    const QSize target(qRound(width() * ratio), qRound(height() * ratio));
    const bool mirrored = m_geometry.leftHanded();
    if (!m_tiles.isNull() && m_tiles.size() == target && m_tiles.devicePixelRatio() == ratio) {
        if (m_pictureMirrored != mirrored) {
            m_tiles = m_tiles.mirrored();
            m_pictureMirrored = mirrored;
        }
        return;
    }
    m_tiles = TiledImage(); // the old size goes before the new one is made
    const NeckLook look = neckLook(m_geometry.instrument().family, m_geometry.skin());
    QImage neck = NeckPainter::paint(m_geometry.neck(), look, ratio);
    neck.setDevicePixelRatio(ratio);
    m_tiles = TiledImage(neck);
    if (mirrored)
        m_tiles = m_tiles.mirrored();
    m_pictureMirrored = mirrored;
}

// Making the board's tiles (a drawn neck most of all) takes about as long
// as the window system takes to put a new window on the screen: done on
// the event loop's first pass, once the window has been asked for, they
// are ready when the first frame is, where made for that frame they would
// hold it back.
void FretboardView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_painted)
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_painted || !isVisible())
            return;
        if (m_geometry.drawn())
            prepareNeck();
        else
            preparePicture();
    });
}

void FretboardView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (m_geometry.drawn())
        prepareNeck();
    else
        preparePicture();
    // Either holds the window's device pixels, whatever their ratio, and
    // paints only what the event repaints.
    if (!m_tiles.isNull())
        m_tiles.paint(p, event->region());
    else
        p.fillRect(event->rect(), Qt::black);
    if (m_fretNumbers)
        paintFretMarks(p, event->rect());
    m_overlay.paintCapo(p);
    if (m_heatmap)
        m_overlay.paintHeatmap(p, *m_heatmap, event->rect());
    if (m_hovered)
        m_overlay.paintHover(p, *m_hovered);
    if (m_keyCursor)
        m_overlay.paintKeyCursor(p, *m_keyCursor);
    const QRectF ballRect = markerRect();
    if (!ballRect.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(ballRect, ball());
    }
    if (!m_highlights.empty())
        m_overlay.paintHighlights(p, m_highlights);
    if (m_heatmap && event->rect().intersects(m_overlay.legendRect()))
        m_overlay.paintLegend(p, m_heatmap->measure(), m_heatmapTitle);
    m_painted = true;
}

// The numbers and dots are small pictures of their own, made once per
// size: work the first frame can do without (and at a size the compiled-in
// figures lack, measuring them would load the fonts). The first frame goes
// without them and the event loop's next pass adds them.
void FretboardView::paintFretMarks(QPainter& p, const QRect& repainted) {
    if (m_marks.isNull() || m_marks.devicePixelRatio() != devicePixelRatioF()) {
        if (!m_painted) {
            if (!m_marksDeferred)
                QTimer::singleShot(0, this, &FretboardView::showDeferredFretMarks);
            m_marksDeferred = true;
            return;
        }
        makeFretMarks();
    }
    m_marks.paint(p, repainted);
}

// The classical fingerboard is plain, as on the instrument; the electric
// picture has its dots drawn in.
void FretboardView::makeFretMarks() {
    const bool inlays = !m_geometry.drawn() && !m_geometry.skin().inlaysInPicture;
    m_marks.make(m_overlay.fretMarks(inlays, font()), devicePixelRatioF());
}

void FretboardView::showDeferredFretMarks() {
    m_marksDeferred = false;
    if (!m_fretNumbers)
        return;
    if (m_marks.isNull())
        makeFretMarks();
    update(m_marks.area());
}

void FretboardView::resizeEvent(QResizeEvent* event) {
    m_geometry.setSize(width(), height());
    m_marks.clear();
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
    const QPoint global = event->globalPosition().toPoint();
    if (global != m_lastPointer) {
        m_lastPointer = global;
        dismissKeyCursor();
    }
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
    Spelling spelling = spellings.front();
    const bool towardsNut = m_geometry.leftHanded() ? x > m_lastHoverX : x < m_lastHoverX;
    if (towardsNut)
        spelling = preferFlatSpelling(spellings, spelling);
    m_lastHoverX = x;
    reportPreview(spelling.text(), position.string);
}

void FretboardView::reportPreview(const std::string& spelling, int stringNo) {
    const QString shown = QString::fromStdString(spelling);
    if (shown == m_previewed && stringNo == m_previewedString)
        return;
    m_previewed = shown;
    m_previewedString = stringNo;
    Q_EMIT notePreviewed(shown, stringNo, QString::fromStdString(displayName(spelling)));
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
