#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace kelvaro {

// The start button's face: a dark rounded plate with one word on it. The
// art generator draws the English faces from it at build time; a translated
// program draws its own word on the same plate at run time, so the button
// reads in the user's language without a picture per language.
class ButtonFace {
public:
    static constexpr QSize Size{84, 35};
    static inline const QColor StartColour{255, 255, 255};
    static inline const QColor StopColour{255, 140, 0};

    // The word's font before any shrinking.
    static QFont wordFont();
    // The font the word is drawn in: wordFont(), smaller when the word
    // would otherwise reach the plate's rim.
    static QFont fittedFont(const QString& word);

    // The plate alone, in Size's coordinates.
    static void paintPlate(QPainter& painter);
    // The word centred on the plate.
    static void paintWord(QPainter& painter, const QString& word, const QColor& colour);
    // Plate and word on black, at the device pixel ratio (1, or 2 for
    // sharper screens).
    static QImage picture(const QString& word, const QColor& colour, qreal devicePixelRatio);
};

} // namespace kelvaro
