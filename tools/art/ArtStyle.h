#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace kelvaro::art {

// The house colours shared by every picture.
inline const QColor Amber(192, 107, 1); // frames and accents
inline const QColor StopOrange(255, 140, 0);
inline const QColor ChromeGrey(150, 150, 150);

// A sans-serif font close to the classic dialog fonts, by pixel size.
QFont uiFont(int pixelSize, bool bold = false, bool italic = false);

// A transparent or filled 32-bit picture ready to paint on.
QImage blankImage(int width, int height, const QColor& fill = Qt::transparent);

} // namespace kelvaro::art
