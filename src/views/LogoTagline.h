#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace kelvaro {

// The line under the product name in the title-bar logo. The art generator
// draws the English line into the logo at build time; a translated program
// puts its own line in the same place at run time.
class LogoTagline {
public:
    // Where the line may go in the logo's coordinates: its room ends at the
    // logo's right edge.
    static const QRectF Room;
    static constexpr qreal Baseline = 37;
    static inline const QColor Colour{140, 140, 140};

    // The font, its letters spread as in the English line and drawn
    // narrower or smaller when the words would leave the room.
    static QFont fittedFont(const QString& line);
    static void paint(QPainter& painter, const QString& line);
    // The logo with its line replaced by line, at the logo's ratio.
    static QImage replaced(const QImage& logo, const QString& line);
};

} // namespace kelvaro
