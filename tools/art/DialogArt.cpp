// The picture behind the drill info dialog.
#include "ArtSet.h"
#include "ArtStyle.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace kelvaro::art {
namespace {

// 321 x 209, black: the product name top-left in white and orange letters,
// and a large white "OK" in the bottom-right corner, where the dialog's
// click area lies (240, 160, 81 x 49 of its client area).
QImage drillInfo(qreal scale) {
    QImage image = blankImage(321, 209, Qt::black, scale);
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

    p.setFont(uiFont(34, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(240, 160, 79, 47), Qt::AlignCenter, QStringLiteral("OK"));
    return image;
}

} // namespace

void addDialogArt(ArtSet& set) {
    set.addScalable("dialog/info.png", drillInfo);
}

} // namespace kelvaro::art
