/*
 * Carries out the drill's screen calls on the main window's widgets. A verdict or prompt caption
 * is set on its label first, because the painting step then reads text and position back from that
 * label and draws them onto a copy of a blank bitmap for the visible view. Fret marker, staff note
 * and note caption calls only emit signals, so they have no effect until something is connected.
 * The other calls go straight to a widget, the dialog or the event loop.
 */
#include "WidgetDrillView.h"

#include "ArtLoader.h"
#include "BitmapView.h"
#include "DrillInfoDialog.h"
#include "FretboardView.h"
#include "MainWindow.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "StaffView.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace kelvaro {

namespace {
const QColor PromptAmber(192, 107, 1);

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A view's bitmap at one pixel per logical pixel, which the drill reads
// back, and on a sharp screen the same at the screen's ratio for painting.
struct CaptionBitmaps {
    QImage plain;
    QImage sharp; // null on an ordinary screen
};

// Each caption starts from the unpainted blank, so earlier text never shows beneath it. QImage
// shares its data until written to, so painting on the copy leaves the caller's blank as it was.
CaptionBitmaps blankBitmaps(const QImage& blank, const QWidget& view) {
    const qreal ratio = view.devicePixelRatioF();
    if (ratio <= 1)
        return {blank, {}};
    // Rounded up so that no fraction of a pixel is cut off: 300 x 41 at a ratio of 1.5 becomes 450
    // x 62.
    const QSize size(int(std::ceil(blank.width() * ratio)), int(std::ceil(blank.height() * ratio)));
    QImage sharp = blank.scaled(size);
    // With the ratio set, a painter on this image works in logical pixels, so one label position
    // and font suit both bitmaps.
    sharp.setDevicePixelRatio(ratio);
    return {blank, sharp};
}

// Draws a hidden label's caption into a bitmap at the label's place, as
// smooth text over the black background.
void drawCaption(QImage& bitmap, const QLabel& label, const QFont& font, const QColor& colour) {
    QPainter p(&bitmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(colour);
    // The area has the bitmap's full logical size but starts at the label's corner, so it can run
    // past the edges, where the painter clips. The label's own size does not limit the text.
    const QRect area(label.pos(), bitmap.deviceIndependentSize().toSize());
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label.text());
}

void drawCaption(CaptionBitmaps& bitmaps, const QLabel& label, const QFont& font,
                 const QColor& colour) {
    drawCaption(bitmaps.plain, label, font, colour);
    if (!bitmaps.sharp.isNull())
        drawCaption(bitmaps.sharp, label, font, colour);
}
} // namespace

// The window is the QObject parent and so owns this object; the dialog is only referenced and must
// outlive its use here.
WidgetDrillView::WidgetDrillView(MainWindow& window, DrillInfoDialog& dialog)
    : QObject(&window), m_window(window), m_dialog(dialog) {}

void WidgetDrillView::clearVerdict() {
    m_window.verdictLabel()->clear();
    m_window.statistics()->banner()->setBitmap(m_window.blankBanner());
}

void WidgetDrillView::showVerdict(const std::string& verdict, Rgb colour) {
    QLabel& label = *m_window.verdictLabel();
    label.setText(text(verdict));
    BitmapView& view = *m_window.statistics()->banner();
    CaptionBitmaps banner = blankBitmaps(m_window.blankBanner(), view);
    drawCaption(banner, label, m_window.bannerFont(),
                QColor(colour.red, colour.green, colour.blue));
    view.setBitmap(banner.plain, banner.sharp);
}

void WidgetDrillView::hideFretMarker() {
    Q_EMIT fretMarkerHideRequested();
}

void WidgetDrillView::placeFretMarker(int stringNo, int fret) {
    Q_EMIT fretMarkerRequested(stringNo, fret);
}

void WidgetDrillView::showStaffNote(const std::string& spelling, int stringNo) {
    Q_EMIT staffNoteRequested(text(spelling), stringNo);
}

void WidgetDrillView::setNoteLabel(const std::string& caption) {
    Q_EMIT noteLabelRequested(text(caption));
}

void WidgetDrillView::showPrompt(const std::string& secondLine) {
    BitmapView& prompt = *m_window.prompt();
    prompt.show();
    m_window.promptLine2()->setText(text(secondLine));
    CaptionBitmaps bitmap = blankBitmaps(m_window.blankPrompt(), prompt);
    drawCaption(bitmap, *m_window.promptLine1(), m_window.promptFont(), PromptAmber);
    drawCaption(bitmap, *m_window.promptLine2(), m_window.promptFont(), Qt::white);
    prompt.setBitmap(bitmap.plain, bitmap.sharp);
}

// The blank goes back in before hiding, so old captions are gone when showPrompt() next shows the
// view.
void WidgetDrillView::hidePrompt() {
    m_window.prompt()->setBitmap(m_window.blankPrompt());
    m_window.prompt()->hide();
}

// The enum's value serves as the panel's line index, so the two orders must agree.
void WidgetDrillView::setStatisticsLine(StatisticsLine line, const std::string& caption) {
    m_window.statistics()->line(static_cast<int>(line))->setText(text(caption));
}

void WidgetDrillView::showStopPicture(bool stop) {
    PictureButton& button = *m_window.startButton();
    button.setPicture(loadArt(stop ? QStringLiteral(":/art/chrome/stop.png")
                                   : QStringLiteral(":/art/chrome/start.png"),
                              button.devicePixelRatioF()));
}

void WidgetDrillView::setPreferencesEnabled(bool enabled) {
    m_window.titleBar()->preferencesButton()->setEnabled(enabled);
}

// A disabled fretboard shows no hover preview and ignores presses.
void WidgetDrillView::setFretboardInput(bool enabled) {
    m_window.fretboard()->setEnabled(enabled);
}

void WidgetDrillView::setFretboardVisible(bool visible) {
    m_window.fretboard()->setVisible(visible);
}

void WidgetDrillView::setStaffVisible(bool visible) {
    m_window.staff()->setVisible(visible);
}

void WidgetDrillView::setCircleVisible(bool visible) {
    m_window.notesCircle()->setVisible(visible);
}

void WidgetDrillView::showInfoDialog(InfoMode mode) {
    // Mode and preferences are handed over first, so that they are in place while exec() runs.
    m_dialog.setTag(static_cast<int>(mode));
    m_dialog.setPreferenceSource(&m_window.preferences());
    m_dialog.exec();
}

void WidgetDrillView::shakeWindow() {
    m_window.ShakeWindow();
}

// Handlers for waiting events, user input included, run before this returns, so the caller's state
// may have changed by then.
void WidgetDrillView::processPendingEvents() {
    QCoreApplication::processEvents();
}

} // namespace kelvaro
