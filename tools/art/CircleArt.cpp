// The notes circle: its background with the frame and the twelve dots, and
// a normal and a glowing face for each of the twelve buttons in each style
// of note names.
#include "ArtSet.h"
#include "ArtStyle.h"
#include "model/CircleLayout.h"
#include "model/NoteNames.h"
#include "model/NoteSpelling.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace kelvaro::art {
namespace {

constexpr int Side = CircleLayout::Side;
constexpr int Face = CircleLayout::ButtonSide;

QImage background(qreal scale) {
    QImage image = blankImage(Side, Side, Qt::black, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(Side / 2.0, Side / 2.0);
    QRadialGradient glow(centre, 80);
    glow.setColorAt(0.0, QColor(40, 24, 4));
    glow.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 80, 80);
    p.setPen(QPen(QColor(70, 42, 6), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 67, 67);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const CircleLayout::Place& place : CircleLayout::Places) {
        const QPointF c = QPointF(place.left, place.top) + QPointF(Face / 2.0, Face / 2.0);
        const double a = qAtan2(c.y() - centre.y(), c.x() - centre.x());
        p.drawEllipse(centre + QPointF(qCos(a) * 67, qSin(a) * 67), 2.2, 2.2);
    }
    // The frame as whole-pixel rectangles, so the 2x picture frames the same
    // logical pixels.
    for (const QRect& edge : {QRect(0, 0, Side, 1), QRect(0, Side - 1, Side, 1),
                              QRect(0, 0, 1, Side), QRect(Side - 1, 0, 1, Side)})
        p.fillRect(edge, Amber);
    return image;
}

// A face's ground, and the pen of its name.
void blankFace(QPainter& p, QImage& image, bool glowing) {
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (glowing) {
        QRadialGradient glow(QPointF(Face / 2.0, Face / 2.0), Face / 2.0);
        glow.setColorAt(0.0, QColor(255, 170, 40, 200));
        glow.setColorAt(0.6, QColor(192, 107, 1, 110));
        glow.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(0, 0, Face, Face));
    }
    p.setPen(glowing ? QColor(255, 250, 230) : Qt::white);
}

// The largest size up to the usual one at which every name fits the face.
QFont fittedFont(int largest, const QStringList& names) {
    for (int size = largest;; --size) {
        QFont font = uiFont(size, true, true);
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (const QString& name : names)
            fits = fits && metrics.horizontalAdvance(name) <= Face - 2;
        if (fits || size <= 7)
            return font;
    }
}

// The faces of every style, from the names the user reads elsewhere (the
// staff's label, the progress window, typed answers): "C"; "H"; "Sol";
// "C♯" over "D♭".
QImage styledFace(int pitchClass, NoteNameStyle style, bool glowing, qreal scale) {
    QStringList names;
    for (const std::string& name : pitchClassNames(pitchClass, style))
        names << QString::fromStdString(name);
    QImage image = blankImage(Face, Face, Qt::black, scale);
    QPainter p;
    blankFace(p, image, glowing);
    if (names.size() == 1) {
        p.setFont(fittedFont(17, names));
        p.drawText(QRectF(0, 0, Face, Face), Qt::AlignCenter, names[0]);
        return image;
    }
    p.setFont(fittedFont(10, names));
    p.drawText(QRectF(0, 0, Face, 13), Qt::AlignCenter, names.value(0));
    p.drawText(QRectF(0, 11, Face, 13), Qt::AlignCenter, names.value(1));
    return image;
}

} // namespace

void addCircleArt(ArtSet& set) {
    set.addScalable(QStringLiteral("circle/background.png"), background, FinestScale);
    for (const NoteNameStyle style :
         {NoteNameStyle::English, NoteNameStyle::German, NoteNameStyle::Solfege}) {
        const QString folder = QString::fromLatin1(circleFaceFolder(style).data(),
                                                   qsizetype(circleFaceFolder(style).size()));
        for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
            const std::string_view name = CircleNames[static_cast<std::size_t>(pitchClass)];
            const QString base = folder + QString::fromLatin1(name.data(), qsizetype(name.size()));
            set.addScalable(
                base + QStringLiteral(".png"),
                [pitchClass, style](qreal s) { return styledFace(pitchClass, style, false, s); },
                FinestScale);
            set.addScalable(
                base + QStringLiteral("-hover.png"),
                [pitchClass, style](qreal s) { return styledFace(pitchClass, style, true, s); },
                FinestScale);
        }
    }
}

} // namespace kelvaro::art
