/*
 * Shows twelve picture buttons on a background and moves a single glow among them. The glow has
 * two parts: setGlowing draws a ring into a copy of the button's picture, and paintEvent draws a
 * halo on the panel around the button. Because the ring lives in the picture, a change of style or
 * scale first sets the glow to -1, replaces the faces and then puts it back. Clicks on the buttons
 * leave as pitch classes, while presses, moves and releases on the panel itself leave as signals
 * for whoever drags it.
 */
#include "views/NotesCircle.h"

#include "model/CircleLayout.h"
#include "model/NoteNames.h"
#include "model/NoteSpelling.h"
#include "views/ArtLoader.h"
#include "views/PictureButton.h"
#include "views/UiScale.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

namespace {
// The button's face with a ring of the glow along its rim; the face's
// square corners would cover a halo painted behind it.
QPixmap litPicture(const QPixmap& face) {
    // The copy shares its pixels with face until the painter writes, so the caller's picture stays
    // unlit. A null face becomes a transparent square, which still shows the ring.
    QPixmap lit = face;
    if (lit.isNull()) {
        lit = QPixmap(CircleLayout::ButtonSide, CircleLayout::ButtonSide);
        lit.fill(Qt::transparent);
    }
    QPainter p(&lit);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(NotesCircle::GlowColour), 2.5));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the ellipse and reaches 1.25 to either side. With the inset of 1.5 the
    // ring's outer edge lies 0.25 inside the picture, so it is not cut off.
    p.drawEllipse(QRectF(1.5, 1.5, CircleLayout::ButtonSide - 3, CircleLayout::ButtonSide - 3));
    return lit;
}

QString faceName(size_t index) {
    // A string_view need not end in a null character, so the length is passed along.
    const std::string_view name = CircleNames[index];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
} // namespace

NotesCircle::NotesCircle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notesCircle"));
    setFixedSize(CircleLayout::Side, CircleLayout::Side);
    // Qt no longer clears the widget before a repaint, so paintEvent must cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button reach the panel drag too, which ends on them.
    setMouseTracking(true);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        const auto index = static_cast<size_t>(pitchClass);
        const QString face = faceName(index);
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("noteButton") + face.left(1).toUpper() + face.mid(1));
        button->setGeometry(buttonRect(pitchClass));
        // The pitch class is captured by value, so each button keeps its own number after the loop
        // moves on.
        connect(button, &PictureButton::clicked, this,
                [this, pitchClass] { Q_EMIT pitchClassClicked(pitchClass); });
        m_buttons[index] = button;
    }
    showFaces();
}

void NotesCircle::setNameStyle(NoteNameStyle style) {
    if (style == m_style)
        return;
    m_style = style;
    // The glow is drawn on the face it lights, so it moves to the new face.
    const int glowing = m_glowing;
    // The detour over -1 is needed: setGlowing returns early for the button it already holds, so
    // the last call would do nothing and the ring wiped by showFaces would stay lost.
    setGlowing(-1);
    showFaces();
    setGlowing(glowing);
}

QString NotesCircle::faceArt(int pitchClass, NoteNameStyle style, bool hover) {
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    const std::string_view folder = circleFaceFolder(style);
    // The pattern has no slash between folder and name, so any separator must come with the
    // folder.
    return QStringLiteral(":/art/%1%2%3.png")
        .arg(QString::fromLatin1(folder.data(), qsizetype(folder.size())),
             faceName(static_cast<size_t>(pitchClass)),
             hover ? QStringLiteral("-hover") : QString());
}

void NotesCircle::showFaces() {
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        PictureButton* button = m_buttons[static_cast<size_t>(pitchClass)];
        button->setArt(faceArt(pitchClass, m_style, false), faceArt(pitchClass, m_style, true));
    }
}

void NotesCircle::readBackground() {
    // A picture once read is kept; a null result is tried again at the next call.
    if (m_background.isNull())
        m_background = loadArt(QStringLiteral(":/art/circle/background.png"), devicePixelRatioF());
}

const QPixmap& NotesCircle::backgroundPicture() {
    readBackground();
    return m_background;
}

PictureButton* NotesCircle::button(int pitchClass) const {
    return pitchClass >= 0 && pitchClass < 12 ? m_buttons[static_cast<size_t>(pitchClass)]
                                              : nullptr;
}

void NotesCircle::setGlowing(int pitchClass) {
    // Numbers such as 12 or -5 become -1, so m_glowing is either -1 or a valid index and the array
    // accesses below need no check.
    if (pitchClass < 0 || pitchClass >= 12)
        pitchClass = -1;
    if (pitchClass == m_glowing)
        return;
    if (m_glowing >= 0) {
        // Its face is read again, at the detail the scale asks for.
        m_buttons[static_cast<size_t>(m_glowing)]->setArt(faceArt(m_glowing, m_style, false),
                                                          faceArt(m_glowing, m_style, true));
        // The halo lies on the panel outside the button, so the button's own update would leave it
        // standing. The rectangle must be taken at the scale the halo was painted with, which is
        // why setScale removes the glow before it changes m_scale.
        update(UiScale::rect(glowRect(m_glowing), m_scale));
    }
    m_glowing = pitchClass;
    if (m_glowing >= 0) {
        PictureButton* lit = m_buttons[static_cast<size_t>(m_glowing)];
        // picture() reads the face if it is still pending. setPicture then drops the art path, so
        // a later read cannot replace the lit copy, and false keeps the button's geometry.
        lit->setPicture(litPicture(lit->picture()), false);
        update(UiScale::rect(glowRect(m_glowing), m_scale));
    }
}

QRect NotesCircle::glowRect(int pitchClass) {
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    const CircleLayout::Place place = CircleLayout::Places[static_cast<size_t>(pitchClass)];
    // With GlowWidth 6, a button placed at (100, 50) gets a rectangle from (94, 44), 12 pixels
    // wider and higher than the button.
    return QRect(place.left, place.top, CircleLayout::ButtonSide, CircleLayout::ButtonSide)
        .adjusted(-GlowWidth, -GlowWidth, GlowWidth, GlowWidth);
}

QRect NotesCircle::buttonRect(int pitchClass) const {
    if (pitchClass < 0 || pitchClass >= 12)
        return {};
    const CircleLayout::Place place = CircleLayout::Places[static_cast<size_t>(pitchClass)];
    return UiScale::rect(
        {place.left, place.top, CircleLayout::ButtonSide, CircleLayout::ButtonSide}, m_scale);
}

// The buttons cover their scaled places and read their faces' sharp copies;
// the glow is taken off and put back so it is drawn on the new faces.
void NotesCircle::setScale(double scale) {
    if (scale == m_scale)
        return;
    const int glowing = m_glowing;
    setGlowing(-1);
    m_scale = scale;
    // A null pixmap makes shownBackground build the background anew for this scale at the next
    // paint.
    m_scaledBackground = QPixmap();
    setFixedSize(UiScale::size({CircleLayout::Side, CircleLayout::Side}, scale));
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        PictureButton* button = m_buttons[static_cast<size_t>(pitchClass)];
        // PictureButton::setScale leaves the widget's size alone, so the geometry is set here as
        // well.
        button->setGeometry(buttonRect(pitchClass));
        button->setScale(scale);
    }
    // Comes after the buttons have their new scale, because lighting a button reads its face at
    // once and the ring is drawn on what was read.
    setGlowing(glowing);
    update();
}

// Made once per scale from the variant with the pixels for it, so a repaint
// only copies pixels.
const QPixmap& NotesCircle::shownBackground() {
    if (m_scale == 1.0) {
        readBackground();
        return m_background;
    }
    if (m_scaledBackground.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The product is the number of device pixels for each design pixel: scale 1.5 on a screen
        // of ratio 2 asks for 3.
        const QImage read =
            loadArtImage(QStringLiteral(":/art/circle/background.png"), m_scale * ratio);
        m_scaledBackground = QPixmap::fromImage(
            UiScale::scaledPicture(read, {CircleLayout::Side, CircleLayout::Side}, m_scale, ratio));
    }
    return m_scaledBackground;
}

// The button paints over the middle of the halo, so only its ring shows.
void NotesCircle::paintEvent(QPaintEvent* event) {
    const QPixmap& background = shownBackground();
    QPainter p(this);
    // Black lies beneath any part the background leaves transparent, or the whole panel if the
    // picture is null.
    p.fillRect(event->rect(), Qt::black);
    p.drawPixmap(0, 0, background);
    if (m_glowing < 0)
        return;
    // glowRect is in design pixels, so the painter is scaled instead of the rectangle.
    p.scale(m_scale, m_scale);
    const QRectF halo = glowRect(m_glowing);
    const qreal outer = halo.width() / 2;
    const qreal rim = CircleLayout::ButtonSide / 2.0;
    QRadialGradient glow(halo.center(), outer);
    const QColor colour = QColor::fromRgba(GlowColour);
    QColor clear = colour;
    clear.setAlpha(0);
    glow.setColorAt(0, colour);
    // Full colour reaches as far as the button's rim and fades only beyond it. A button side of 48
    // would give rim 24 and outer 30, so the fade would run from 0.8 to 1.
    glow.setColorAt(rim / outer, colour);
    glow.setColorAt(1, clear);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(halo);
}

void NotesCircle::mousePressEvent(QMouseEvent* event) {
    // Accepted for every button, so no press goes on to the parent widget, though only the left
    // one is reported.
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT backgroundPressed(event->position().toPoint());
}

void NotesCircle::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Sent even with no button held; the buttons let the receiver notice that a release never
    // arrived.
    Q_EMIT backgroundMoved(event->position().toPoint(), event->buttons());
}

void NotesCircle::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT backgroundReleased();
}

} // namespace kelvaro
