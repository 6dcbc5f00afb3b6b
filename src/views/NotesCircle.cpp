#include "NotesCircle.h"

#include "ArtLoader.h"
#include "NoteSpelling.h"
#include "PictureButton.h"

#include <QLabel>
#include <QMouseEvent>

namespace kelvaro {

namespace {
// Clockwise from C at the top, about 30 degrees apart.
constexpr QPoint ButtonPlaces[12] = {{72, 7},    {107, 22},  {134, 46}, {142, 78},
                                     {134, 110}, {107, 134}, {72, 142}, {38, 134},
                                     {14, 110},  {6, 78},    {14, 46},  {38, 22}};
} // namespace

NotesCircle::NotesCircle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFixedSize(Side, Side);
    setAutoFillBackground(false);

    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("Image1"));
    const qreal ratio = devicePixelRatioF();
    m_background->setPixmap(loadArt(QStringLiteral(":/art/circle/background.png"), ratio));
    m_background->setGeometry(0, 0, Side, Side);
    m_background->installEventFilter(this);

    for (int tag = 1; tag <= 12; ++tag) {
        const QString name = QString::fromLatin1(CircleNames[size_t(tag - 1)].data(),
                                                 qsizetype(CircleNames[size_t(tag - 1)].size()));
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("suiImageButton%1").arg(tag));
        button->setProperty("tag", tag);
        button->setPicture(loadArt(QStringLiteral(":/art/circle/%1.png").arg(name), ratio));
        button->setHoverPicture(
            loadArt(QStringLiteral(":/art/circle/%1-hover.png").arg(name), ratio));
        button->move(ButtonPlaces[tag - 1]);
        connect(button, &PictureButton::clicked, this, [this, tag] { Q_EMIT noteClicked(tag); });
        m_buttons[size_t(tag - 1)] = button;
    }
}

PictureButton* NotesCircle::button(int tag) const {
    return tag >= 1 && tag <= 12 ? m_buttons[size_t(tag - 1)] : nullptr;
}

bool NotesCircle::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_background)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT backgroundPressed(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseMove:
        Q_EMIT backgroundMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        Q_EMIT backgroundReleased();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace kelvaro
