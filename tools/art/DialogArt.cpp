// The picture behind the drill info dialog.
#include "ArtSet.h"
#include "ArtStyle.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace kelvaro::art {
namespace {

// The dialog is black, 321 x 209, with the product name top-left in white
// and orange letters over an amber rule, and a large white "OK" in the
// bottom-right corner, where its click area lies (240, 160, 81 x 49 of its
// client area). Only those two parts are pictures: a whole black window
// of pixels would be held for nothing while the dialog shows.
QImage drillInfoName(qreal scale) {
    QImage image = blankImage(200, 42, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont name = uiFont(26, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    drawWordmark(p, QPointF(10, 32), name, QStringLiteral("Kel"), QStringLiteral("varo"));

    QLinearGradient rule(QPointF(8, 0), QPointF(200, 0));
    rule.setColorAt(0, Amber);
    rule.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(QRectF(8, 39, 192, 1.5), rule);
    return image;
}

// The "OK", at the click area's own origin.
QImage drillInfoOk(qreal scale) {
    QImage image = blankImage(81, 49, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(uiFont(34, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 79, 47), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

} // namespace

void addDialogArt(ArtSet& set) {
    set.addScalable("dialog/info-name.png", drillInfoName);
    set.addScalable("dialog/info-ok.png", drillInfoOk);
}

} // namespace kelvaro::art
