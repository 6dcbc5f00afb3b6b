/*
 * Builds the bar's widgets, lays them out from design coordinates multiplied by the scale, and
 * turns mouse events into signals. The logo and link stand at the left; the buttons hang from the
 * right edge, so placeButtons runs on each resize and at the end of setScale. An event filter
 * takes mouse events on the logo and link before those widgets see them. The skin button's picture
 * comes apart from the others, through showSkinSwitch, and a drawn fingerboard waits in
 * m_swatchWanted until the bar has painted once.
 */
#include "app/TitleBar.h"

#include "app/ProgramInfo.h"
#include "model/DesignSize.h"
#include "views/ArtLoader.h"
#include "views/LogoTagline.h"
#include "views/NeckLook.h"
#include "views/NeckPainter.h"
#include "views/PictureButton.h"
#include "views/PredrawnLabel.h"
#include "views/UiScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

namespace kelvaro {

namespace {
// Controls anchored to the right keep their distance from the right edge
// of the design width.
constexpr int DesignWidth = DesignSize::Width;
// A place at the design width: left is a design x, which placeButtons turns into a distance from
// the right edge. At scale 1, 544 and 780 stay 236 apart however wide the bar is.
struct RightAnchored {
    int left;
    int top;
};
constexpr RightAnchored ProgressPlace{544, 8};
constexpr RightAnchored PreferencesPlace{586, 8};
constexpr RightAnchored SkinPlace{628, 8};
constexpr RightAnchored MinimisePlace{732, 8};
constexpr RightAnchored MaximisePlace{756, 8};
constexpr RightAnchored ClosePlace{780, 8};

constexpr QPoint LogoPlace{5, 5};
constexpr QPoint LinkPlace{225, 15};
constexpr QSize PreferencesSize{40, 40};
constexpr QSize SkinSize{100, 42};

// The parent owns the button, so nothing here deletes it. The picture is loaded for the parent's
// pixel ratio alone; setScale loads it again for other scales.
PictureButton* makeButton(QWidget* parent, const char* name, const QString& picture) {
    auto* button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPicture(loadArt(picture, parent->devicePixelRatioF()));
    return button;
}
} // namespace

// The right-hand buttons get no place here, since that depends on the bar's width; the first
// resize event gives it.
TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("titleBar"));
    setFixedHeight(Height);

    m_logo = makeButton(this, "logo", QStringLiteral(":/art/chrome/logo.png"));
    // The logo's picture carries the English line; a translation writes its own.
    const QString tagline = tr("FRETBOARD TRAINER");
    if (tagline != QLatin1String("FRETBOARD TRAINER"))
        m_logo->setPicture(
            QPixmap::fromImage(LogoTagline::replaced(m_logo->picture().toImage(), tagline)));
    m_logo->setCursor(Qt::ArrowCursor);
    m_logo->move(LogoPlace);
    // The filter lets a press on the logo start a window move, as a press on the bare bar does.
    m_logo->installEventFilter(this);

    m_link = new PredrawnLabel(QStringLiteral("link"), QString::fromLatin1(ProgramInfo::WebCaption),
                               this);
    m_link->setObjectName(QStringLiteral("webLink"));
    m_link->setCursor(Qt::PointingHandCursor);
    QPalette pal = m_link->palette();
    pal.setColor(QPalette::WindowText, QColor(96, 96, 96));
    m_link->setPalette(pal);
    m_link->move(LinkPlace);
    m_link->adjustSize();
    m_link->installEventFilter(this);

    m_progress = makeButton(this, "progressButton", QStringLiteral(":/art/chrome/progress.png"));
    m_progress->setToolTip(tr("Progress (Ctrl+H)"));

    m_preferences =
        makeButton(this, "preferencesButton", QStringLiteral(":/art/chrome/preferences.png"));
    m_preferences->setDisabledPicture(
        loadArt(QStringLiteral(":/art/chrome/preferences-disabled.png"), devicePixelRatioF()));
    m_preferences->setFixedSize(PreferencesSize);
    m_preferences->setToolTip(tr("Preferences (Ctrl+,)"));

    // No picture yet: which one to show depends on the instrument and skin that showSkinSwitch is
    // given, so only the size is set.
    m_skin = new PictureButton(this);
    m_skin->setObjectName(QStringLiteral("skinButton"));
    m_skin->resize(SkinSize);

    m_minimise = makeButton(this, "minimiseButton", QStringLiteral(":/art/chrome/minimise.png"));
    m_minimise->setToolTip(tr("Minimise"));
    m_maximise = makeButton(this, "maximiseButton", QStringLiteral(":/art/chrome/maximise.png"));
    m_close = makeButton(this, "closeButton", QStringLiteral(":/art/chrome/close.png"));
    m_maximise->setToolTip(tr("Maximise or restore (F11)"));
    m_close->setToolTip(tr("Close Kelvaro"));
    m_link->setToolTip(
        tr("Open %1 in the web browser").arg(QString::fromLatin1(ProgramInfo::WebCaption)));

    // Assistive technologies read these; the tool tips describe them.
    m_logo->setAccessibleName(tr("Kelvaro"));
    m_logo->setAccessibleDescription(tr("Drag the logo to move the window."));
    m_progress->setAccessibleName(tr("Progress"));
    m_preferences->setAccessibleName(tr("Preferences"));
    m_skin->setAccessibleName(tr("Guitar switch"));
    m_minimise->setAccessibleName(tr("Minimise"));
    m_maximise->setAccessibleName(tr("Maximise"));
    m_close->setAccessibleName(tr("Close"));

    // Only the window buttons are passed on as signals; the progress, preferences and skin buttons
    // are reached through their accessors.
    connect(m_minimise, &PictureButton::clicked, this, &TitleBar::minimiseClicked);
    connect(m_maximise, &PictureButton::clicked, this, &TitleBar::maximiseToggled);
    connect(m_close, &PictureButton::clicked, this, &TitleBar::closeClicked);
}

void TitleBar::showSkinSwitch(const Instrument& instrument, const Skin& current) {
    const Skin& next = otherSkin(current);
    m_skin->setToolTip(skinSwitchToolTip(instrument, current));
    if (!instrument.sixStringGuitar()) {
        m_swatchWanted = neckLook(instrument.family, next);
        // Before the first paint a later call simply replaces the look, so only the last one asked
        // for is drawn.
        if (m_painted)
            showSwatch();
        return;
    }
    // A fingerboard still waiting must be dropped, or the timer set by paintEvent would draw it
    // over the guitar picture.
    m_swatchWanted.reset();
    m_skin->setPicture(
        loadArt(QStringLiteral(":/art/fretboard/guitar-%1.png")
                    .arg(QString::fromLatin1(next.picture.data(), qsizetype(next.picture.size()))),
                m_skin->devicePixelRatioF()));
}

void TitleBar::showSwatch() {
    // Nothing is left to draw when the timer fires after a change to a six-string guitar, or after
    // a direct call has already shown the swatch.
    if (!m_swatchWanted)
        return;
    // The scale is read at drawing time, so a swatch that waited is drawn for the scale in force
    // by then.
    m_skin->setPicture(QPixmap::fromImage(
        NeckPainter::swatch(*m_swatchWanted, SkinSize, m_skin->devicePixelRatioF() * m_scale)));
    m_swatchWanted.reset();
}

void TitleBar::paintEvent(QPaintEvent*) {
    if (!m_painted) {
        m_painted = true;
        // A zero timer fires from the event loop, after this paint has returned. With the bar as
        // its receiver it is dropped if the bar is destroyed first.
        if (m_swatchWanted)
            QTimer::singleShot(0, this, &TitleBar::showSwatch);
    }
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.fillRect(0, height() - 1, width(), 1, QColor(56, 56, 56)); // the lower edge line
}

// The pictures are read again with the detail the new size needs; the
// logo keeps the picture it has, which may carry a translated line.
void TitleBar::setScale(double scale) {
    // An unchanged scale would only load the same pictures again.
    if (scale == m_scale)
        return;
    m_scale = scale;
    setFixedHeight(UiScale::length(Height, scale));
    // Screen pixels for each design unit: a pixel ratio of 2 at scale 1.5 gives 3.
    const qreal ratio = devicePixelRatioF() * scale;
    const std::pair<PictureButton*, const char*> arts[] = {
        {m_progress, ":/art/chrome/progress.png"}, {m_preferences, ":/art/chrome/preferences.png"},
        {m_minimise, ":/art/chrome/minimise.png"}, {m_maximise, ":/art/chrome/maximise.png"},
        {m_close, ":/art/chrome/close.png"},
    };
    for (PictureButton* button :
         {m_logo, m_progress, m_preferences, m_skin, m_minimise, m_maximise, m_close})
        button->setScale(scale);
    for (const auto& [button, art] : arts)
        button->setPicture(loadArt(QString::fromLatin1(art), ratio));
    m_preferences->setDisabledPicture(
        loadArt(QStringLiteral(":/art/chrome/preferences-disabled.png"), ratio));
    m_preferences->setFixedSize(UiScale::size(PreferencesSize, scale));
    m_skin->resize(UiScale::size(SkinSize, scale));
    // Measured from the picture and not from the logo's present size, so repeated changes of scale
    // do not multiply up.
    m_logo->resize(UiScale::size(m_logo->picture().deviceIndependentSize().toSize(), scale));
    m_logo->move(UiScale::point(LogoPlace, scale));
    m_link->setScale(scale);
    m_link->resize(m_link->sizeHint());
    m_link->move(UiScale::point(LinkPlace, scale));
    // The places depend on the scale as well as the width, and the resize event for the new height
    // may come only later, when the bar is hidden for one.
    placeButtons();
}

void TitleBar::resizeEvent(QResizeEvent*) {
    placeButtons();
}

// The buttons keep their design distance from the right edge, at the scale.
void TitleBar::placeButtons() {
    const std::pair<PictureButton*, RightAnchored> places[] = {
        {m_progress, ProgressPlace}, {m_preferences, PreferencesPlace}, {m_skin, SkinPlace},
        {m_minimise, MinimisePlace}, {m_maximise, MaximisePlace},       {m_close, ClosePlace},
    };
    // The distance from the right edge is scaled, not the x itself: a bar 100 wider moves every
    // button 100 to the right, and scale 2 doubles the distance.
    for (const auto& [button, place] : places)
        button->move(width() - UiScale::length(DesignWidth - place.left, m_scale),
                     UiScale::length(place.top, m_scale));
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // Accepted for every button, so that the press does not go on to the parent widget; only a
    // left press is reported.
    event->accept();
    if (event->button() == Qt::LeftButton)
        Q_EMIT movePressed(event->globalPosition().toPoint());
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    // The first press of the double-click has already sent movePressed, so a receiver sees a
    // possible move begin before this.
    Q_EMIT maximiseToggled();
}

// The link is a link and nothing else: it opens on a left click released
// over it, and no press or double-click on it moves or maximises the window.
bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick;
    // Everything else, such as painting and hovering, goes on to the widget. Past this point the
    // event is one of the three mouse types, which the cast below relies on.
    if (!mouse || (watched != m_logo && watched != m_link))
        return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (watched == m_logo) {
        if (type == QEvent::MouseButtonPress && press->button() == Qt::LeftButton)
            Q_EMIT movePressed(press->globalPosition().toPoint());
        // A press by any mouse button is kept from the logo; its releases and double-clicks go
        // through.
        return type == QEvent::MouseButtonPress;
    }
    if (type == QEvent::MouseButtonPress) {
        m_linkPressed = press->button() == Qt::LeftButton;
    } else if (type == QEvent::MouseButtonRelease) {
        // Qt sends the release to the widget that was pressed, even when the pointer has left it,
        // hence the test of the position. A double-click opens the link once: its second press
        // comes as a double-click event, which does not set m_linkPressed, so the second release
        // does nothing.
        if (m_linkPressed && press->button() == Qt::LeftButton &&
            m_link->rect().contains(press->position().toPoint()))
            Q_EMIT linkClicked();
        m_linkPressed = false;
    }
    // Consuming the event also keeps it from the bar, whose own handlers would report a move or a
    // maximise.
    return true;
}

} // namespace kelvaro
