#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace kelvaro::art {

// The house colours shared by every picture.
inline const QColor Amber(192, 107, 1); // frames and accents
inline const QColor StopOrange(255, 140, 0);
inline const QColor ChromeGrey(150, 150, 150);

// A sans-serif font close to the classic dialog fonts, by pixel size.
QFont uiFont(int pixelSize, bool bold = false, bool italic = false);

// A transparent or filled 32-bit picture ready to paint on, width x height
// in logical pixels. At a scale of 2 it has twice the pixels in each
// direction and that device pixel ratio, so a painter on it draws in the
// same logical coordinates as on the 1x picture, only sharper.
QImage blankImage(int width, int height, const QColor& fill = Qt::transparent, qreal scale = 1);

// The product name in two colours, white then amber, from a baseline point.
void drawWordmark(QPainter& painter, QPointF baseline, const QFont& font, const QString& white,
                  const QString& amber);

} // namespace kelvaro::art
