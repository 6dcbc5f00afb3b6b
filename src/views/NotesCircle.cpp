#include "NotesCircle.h"

#include "ArtLoader.h"
#include "CircleLayout.h"
#include "NoteSpelling.h"
#include "PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvaro {

namespace {
QString faceName(size_t index) {
    const std::string_view name = CircleNames[index];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
} // namespace

NotesCircle::NotesCircle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("notesCircle"));
    setFixedSize(CircleLayout::Side, CircleLayout::Side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button reach the panel drag too, which ends on them.
    setMouseTracking(true);
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        const auto index = static_cast<size_t>(pitchClass);
        const QString face = faceName(index);
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("noteButton") + face.left(1).toUpper() + face.mid(1));
        button->setArt(QStringLiteral(":/art/circle/%1.png").arg(face),
                       QStringLiteral(":/art/circle/%1-hover.png").arg(face));
        const CircleLayout::Place place = CircleLayout::Places[index];
        button->setGeometry(place.left, place.top, CircleLayout::ButtonSide,
                            CircleLayout::ButtonSide);
        connect(button, &PictureButton::clicked, this,
                [this, pitchClass] { Q_EMIT pitchClassClicked(pitchClass); });
        m_buttons[index] = button;
    }
}

void NotesCircle::readBackground() {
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

void NotesCircle::paintEvent(QPaintEvent* event) {
    readBackground();
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    p.drawPixmap(0, 0, m_background);
}

void NotesCircle::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT backgroundPressed(event->position().toPoint());
}

void NotesCircle::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT backgroundMoved(event->position().toPoint(), event->buttons());
}

void NotesCircle::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT backgroundReleased();
}

} // namespace kelvaro
