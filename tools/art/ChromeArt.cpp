// The window chrome: logo, start and stop faces, title-bar glyphs, the
// preferences button, the resize grip and the chrome's pre-drawn texts.
#include "ArtSet.h"
#include "ArtStyle.h"
#include "PredrawnTexts.h"
#include "views/ButtonFace.h"
#include "views/LogoTagline.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace kelvaro::art {
namespace {

void paintLogoMark(QPainter& p, const QRectF& box) {
    // A guitar pick carrying a tiny fretboard: six strings crossed by frets.
    QPainterPath pick;
    const qreal w = box.width(), h = box.height();
    pick.moveTo(box.left() + w * 0.5, box.bottom());
    pick.cubicTo(box.left() - w * 0.05, box.top() + h * 0.55, box.left(), box.top(),
                 box.left() + w * 0.5, box.top());
    pick.cubicTo(box.right(), box.top(), box.right() + w * 0.05, box.top() + h * 0.55,
                 box.left() + w * 0.5, box.bottom());
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(232, 150, 40));
    fill.setColorAt(1, QColor(150, 78, 0));
    p.setPen(QPen(QColor(255, 200, 120), 1.0));
    p.setBrush(fill);
    p.drawPath(pick);
    p.save();
    p.setClipPath(pick);
    p.setPen(QPen(QColor(40, 20, 0, 170), 1.2));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = box.top() + h * (0.18 + 0.17 * i);
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
    p.setPen(QPen(QColor(255, 240, 220, 200), 0.9));
    for (int i = 0; i < 6; ++i) {
        const qreal x = box.left() + w * (0.22 + 0.112 * i);
        p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    }
    p.restore();
}

QImage logo(qreal scale) {
    QImage image = blankImage(215, 40, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintLogoMark(p, QRectF(3, 3, 28, 34));
    QFont word = uiFont(25, true);
    word.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    drawWordmark(p, QPointF(40, 25), word, QStringLiteral("KEL"), QStringLiteral("VARO"));
    kelvaro::LogoTagline::paint(p, QStringLiteral("FRETBOARD TRAINER"));
    return image;
}

// The plate and word the program draws for another language, here at any
// scale: its own pictures stop at 2x.
QImage wordButton(const QString& word, const QColor& colour, qreal scale) {
    return kelvaro::ButtonFace::picture(word, colour, scale);
}

// A window outline with a doubled top edge. Whole-pixel rectangles rather
// than pen lines, so the 2x picture covers exactly the same places.
QImage maximiseGlyph(qreal scale) {
    QImage image = blankImage(16, 13, Qt::black, scale);
    QPainter p(&image);
    for (const QRect& edge :
         {QRect(2, 1, 12, 2), QRect(2, 11, 12, 1), QRect(2, 1, 1, 11), QRect(13, 1, 1, 11)})
        p.fillRect(edge, ChromeGrey);
    return image;
}

// A bar along the foot of the same box the maximise outline fills.
QImage minimiseGlyph(qreal scale) {
    QImage image = blankImage(16, 13, Qt::black, scale);
    QPainter p(&image);
    p.fillRect(QRect(3, 10, 10, 2), ChromeGrey);
    return image;
}

QImage closeGlyph(qreal scale) {
    QImage image = blankImage(16, 13, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ChromeGrey, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 1.5), QPointF(12.5, 10.5));
    p.drawLine(QPointF(12.5, 1.5), QPointF(3.5, 10.5));
    return image;
}

QImage gear(bool enabled, qreal scale) {
    QImage image = blankImage(40, 40, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(20, 20);
    QPainterPath teeth;
    const int count = 8;
    for (int i = 0; i < count * 2; ++i) {
        const qreal r = (i % 2 == 0) ? 15.5 : 12.0;
        for (int k = 0; k < 2; ++k) {
            const qreal a = (i + k * 0.999) * M_PI / count - M_PI / (count * 2);
            const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
            if (i == 0 && k == 0)
                teeth.moveTo(pt);
            else
                teeth.lineTo(pt);
        }
    }
    teeth.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 5.0, 5.0);
    const QPainterPath body = teeth.subtracted(hole);
    QLinearGradient metal(QPointF(6, 6), QPointF(34, 34));
    metal.setColorAt(0, enabled ? QColor(225, 225, 225) : QColor(80, 80, 80));
    metal.setColorAt(1, enabled ? QColor(120, 120, 120) : QColor(45, 45, 45));
    p.setPen(QPen(enabled ? Amber : QColor(60, 60, 60), 1.0));
    p.setBrush(metal);
    p.drawPath(body);
    return image;
}

// The progress button: three rising bars in the gear's metal under an amber
// trend line, on the title bar's black.
QImage progressChart(qreal scale) {
    QImage image = blankImage(40, 40, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(QPointF(6, 6), QPointF(34, 34));
    metal.setColorAt(0, QColor(225, 225, 225));
    metal.setColorAt(1, QColor(120, 120, 120));
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(metal);
    const qreal heights[] = {9, 15, 22};
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(8.5 + i * 8.5, 32.5 - heights[i], 6, heights[i]), 1.2, 1.2);
    p.setPen(QPen(Amber, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(7, 20), QPointF(16, 14), QPointF(23, 16), QPointF(33, 6)}));
    p.drawLine(QPointF(5.5, 33.5), QPointF(34.5, 33.5));
    return image;
}

QImage gripDots(qreal scale) {
    QImage image = blankImage(22, 15, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Dots in a staircase towards the bottom-right corner of the window.
    for (int row = 0; row < 3; ++row) {
        for (int col = 2 - row; col < 3; ++col) {
            const QPointF centre(6.5 + col * 5, 3.5 + row * 4.5);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 160));
            p.drawEllipse(centre + QPointF(0.7, 0.7), 1.4, 1.4);
            p.setBrush(QColor(170, 170, 170));
            p.drawEllipse(centre, 1.3, 1.3);
        }
    }
    return image;
}

QImage blendedSquare() {
    QImage image = blankImage(20, 20);
    QPainter p(&image);
    QRadialGradient glow(QPointF(10, 10), 10);
    glow.setColorAt(0, QColor(255, 180, 60, 200));
    glow.setColorAt(1, QColor(255, 180, 60, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

// Texts are drawn white on black: a pixel's grey is how much of it the
// letters cover, so the program can colour them for any black ground.
// Every picture of a style has the same height and baseline; a text's pen
// starts TextPad pixels from the picture's left edge, which leaves room for
// letters that reach out of their advance.
constexpr int TextPad = 2;
// Glyphs are drawn at this many pen positions between two device pixels,
// so a glyph placed after a text keeps the text's fractional pen position.
constexpr int GlyphPhases = 4;

struct TextBox {
    QFont font;
    QFontMetricsF metrics;
    int baseline; // from the picture's top
    int height;
};

TextBox textBox(const TextStyle& style) {
    QFont font(QString::fromLatin1(style.family));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    const QFontMetricsF metrics(font);
    const int baseline = TextPad + qCeil(metrics.ascent());
    return {font, metrics, baseline, baseline + qCeil(metrics.descent()) + TextPad};
}

// White text on black is all the program needs of a text picture: how much
// the letters cover each pixel. Kept as one byte a pixel, a picture the
// program holds while it shows text takes a quarter of the memory.
QImage coverage(const QImage& image) {
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QImage phrasePicture(const TextBox& box, const QString& text, qreal scale) {
    const int width = 2 * TextPad + qCeil(box.metrics.horizontalAdvance(text));
    QImage image = blankImage(width, box.height, Qt::black, scale);
    QPainter p(&image);
    p.setFont(box.font);
    p.setPen(Qt::white);
    p.drawText(QPointF(TextPad, box.baseline), text);
    p.end();
    return coverage(image);
}

// One column per glyph, one row per pen phase.
QImage glyphStrip(const TextBox& box, const QString& glyphs, int cell, qreal scale) {
    QImage image =
        blankImage(cell * int(glyphs.size()), box.height * GlyphPhases, Qt::black, scale);
    QPainter p(&image);
    p.setFont(box.font);
    p.setPen(Qt::white);
    for (int i = 0; i < glyphs.size(); ++i)
        for (int phase = 0; phase < GlyphPhases; ++phase)
            p.drawText(QPointF(i * cell + TextPad + phase / (GlyphPhases * scale),
                               phase * box.height + box.baseline),
                       QString(glyphs.at(i)));
    p.end();
    return coverage(image);
}

QString number(qreal value) {
    return QString::number(value, 'f', 6);
}

} // namespace

// The index the program reads, a line per fact, fields apart by tabs and
// the text last:
//   style   NAME FAMILY PIXEL-SIZE ASCENT DESCENT BASELINE HEIGHT PAD WEIGHT
//   glyphs  NAME PICTURE CELL-WIDTH PHASES ADVANCE,ADVANCE,... GLYPHS
//   phrase  NAME PICTURE ADVANCE TEXT
void addTextArt(ArtSet& set) {
    QString index;
    const QChar tab(u'\t');
    for (const TextStyle& style : TextStyles) {
        const QString name = QString::fromLatin1(style.name);
        const TextBox box = textBox(style);
        index += QStringList{QStringLiteral("style"),
                             name,
                             QString::fromLatin1(style.family),
                             QString::number(style.pixelSize),
                             number(box.metrics.ascent()),
                             number(box.metrics.descent()),
                             QString::number(box.baseline),
                             QString::number(box.height),
                             QString::number(TextPad),
                             style.bold ? QStringLiteral("bold") : QStringLiteral("normal")}
                     .join(tab) +
                 u'\n';
        const QString glyphs = QString::fromUtf8(style.glyphs);
        if (!glyphs.isEmpty()) {
            QStringList advances;
            qreal widest = 0;
            for (const QChar glyph : glyphs) {
                const qreal advance = box.metrics.horizontalAdvance(glyph);
                advances += number(advance);
                widest = std::max(widest, advance);
            }
            const int cell = qCeil(widest) + 2 * TextPad + 1;
            const QString picture = QStringLiteral("text/%1-glyphs.png").arg(name);
            set.addScalable(
                picture,
                [&box, &glyphs, cell](qreal scale) { return glyphStrip(box, glyphs, cell, scale); },
                FinestScale);
            index += QStringList{QStringLiteral("glyphs"),
                                 name,
                                 picture,
                                 QString::number(cell),
                                 QString::number(GlyphPhases),
                                 advances.join(u','),
                                 glyphs}
                         .join(tab) +
                     u'\n';
        }
        QStringList texts;
        for (const PredrawnPhrase& phrase : PredrawnPhrases)
            if (name == QLatin1String(phrase.style))
                texts += QString::fromUtf8(phrase.text);
        if (name == QLatin1String(CaptionStyle))
            for (const char* drill : CaptionDrills)
                for (const char* length : CaptionLengths)
                    texts += QString::fromUtf8(drill) + QStringLiteral(" · ") +
                             QString::fromUtf8(length);
        int count = 0;
        for (const QString& text : std::as_const(texts)) {
            const QString picture = QStringLiteral("text/%1-%2.png").arg(name).arg(count++);
            set.addScalable(
                picture, [&box, &text](qreal scale) { return phrasePicture(box, text, scale); },
                FinestScale);
            index += QStringList{QStringLiteral("phrase"), name, picture,
                                 number(box.metrics.horizontalAdvance(text)), text}
                         .join(tab) +
                     u'\n';
        }
    }
    set.addData(QStringLiteral("text/index.txt"), index.toUtf8());
}

void addChromeArt(ArtSet& set) {
    set.addScalable("chrome/logo.png", logo);
    set.addScalable(
        "chrome/start.png",
        [](qreal s) {
            return wordButton(QStringLiteral("Start"), kelvaro::ButtonFace::StartColour, s);
        },
        FinestScale);
    set.addScalable(
        "chrome/stop.png",
        [](qreal s) {
            return wordButton(QStringLiteral("Stop"), kelvaro::ButtonFace::StopColour, s);
        },
        FinestScale);
    set.addScalable("chrome/minimise.png", minimiseGlyph);
    set.addScalable("chrome/maximise.png", maximiseGlyph);
    set.addScalable("chrome/close.png", closeGlyph);
    set.addScalable("chrome/preferences.png", [](qreal s) { return gear(true, s); });
    set.addScalable("chrome/preferences-disabled.png", [](qreal s) { return gear(false, s); });
    set.addScalable("chrome/progress.png", progressChart);
    set.addScalable("chrome/grip.png", gripDots);
    set.add("chrome/blend.png", blendedSquare());
}

} // namespace kelvaro::art
