/*
 * Turns a text into an image by pasting ready-made pictures of phrases and single glyphs side by
 * side. The index is parsed once into styles, which style() hands out. Measuring, testing and
 * drawing all rest on split(), so a text that holds() accepts can also be measured and drawn.
 * Pictures are loaded when first drawn and kept per detail in mutable caches, which is why drawing
 * works on a const style.
 */
#include "views/PredrawnText.h"

#include "views/ArtLoader.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
const QString IndexPath = QStringLiteral(":/art/text/index.txt");

QString artPath(const QString& picture) {
    return QStringLiteral(":/art/") + picture;
}

} // namespace

QHash<QString, PredrawnText> PredrawnText::readIndex() {
    QHash<QString, PredrawnText> styles;
    QFile file(IndexPath);
    // Without a readable index there are no styles, and style() returns null for every name.
    if (!file.open(QIODevice::ReadOnly))
        return styles;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() >= 9 && f[0] == u"style") {
            PredrawnText& style = styles[f[1]];
            style.m_family = f[2];
            style.m_pixelSize = f[3].toInt();
            style.m_ascent = f[4].toDouble();
            style.m_descent = f[5].toDouble();
            style.m_baseline = f[6].toInt();
            style.m_height = f[7].toInt();
            style.m_pad = f[8].toInt();
            style.m_bold = f.size() > 9 && f[9] == u"bold";
        } else if (f.size() >= 7 && f[0] == u"glyphs" && styles.contains(f[1])) {
            PredrawnText& style = styles[f[1]];
            style.m_stripPicture = f[2];
            style.m_cell = f[3].toInt();
            style.m_phases = std::max(1, f[4].toInt());
            for (const QString& advance : f[5].split(u','))
                style.m_glyphAdvances.push_back(advance.toDouble());
            style.m_glyphs = f.mid(6).join(u'\t');
            // advance() and picture() use a glyph's position in m_glyphs as an index into the
            // advances, so the two must be equally long. On a mismatch the style keeps its phrases
            // but holds no glyphs.
            if (style.m_glyphs.size() != qsizetype(style.m_glyphAdvances.size()))
                style.m_glyphs.clear();
        } else if (f.size() >= 5 && f[0] == u"phrase" && styles.contains(f[1])) {
            styles[f[1]].m_phrases.push_back({f.mid(4).join(u'\t'), f[2], f[3].toDouble()});
        }
    }
    return styles;
}

const PredrawnText* PredrawnText::style(QStringView name) {
    // Filled on the first call and not changed afterwards, so the pointers handed out stay valid
    // while the program runs.
    static const QHash<QString, PredrawnText> styles = readIndex();
    const auto found = styles.constFind(name.toString());
    return found == styles.cend() ? nullptr : &found.value();
}

QFont PredrawnText::font() const {
    QFont font(m_family);
    font.setPixelSize(m_pixelSize);
    font.setBold(m_bold);
    return font;
}

// The longest phrase the text begins with; what follows must be glyphs.
std::optional<PredrawnText::Split> PredrawnText::split(const QString& text) const {
    const Phrase* best = nullptr;
    for (const Phrase& phrase : m_phrases)
        if (text.startsWith(phrase.text) && (!best || phrase.text.size() > best->text.size()))
            best = &phrase;
    // Without a phrase the whole text must be glyphs, and an empty text is held with an advance of
    // 0. If the rest after the longest phrase is not all glyphs, no shorter phrase is tried.
    Split split{best, text.mid(best ? best->text.size() : 0)};
    for (const QChar c : split.glyphs)
        if (!m_glyphs.contains(c))
            return std::nullopt;
    return split;
}

bool PredrawnText::holds(const QString& text) const {
    return split(text).has_value();
}

qreal PredrawnText::advance(const QString& text) const {
    const std::optional<Split> parts = split(text);
    if (!parts)
        return 0;
    qreal pen = parts->phrase ? parts->phrase->advance : 0;
    for (const QChar c : parts->glyphs)
        pen += m_glyphAdvances[size_t(m_glyphs.indexOf(c))];
    return pen;
}

void PredrawnText::keepSharpScale(int scale) const {
    for (int other = 2; other <= int(m_strips.size()); ++other) {
        // Pictures at scale 1 are never dropped, and loading them drops nothing. The scale being
        // loaded is skipped too, so the reference its caller already has into the cache stays
        // valid.
        if (other != scale && scale > 1) {
            m_strips.at(size_t(other - 1)) = QImage();
            m_phrasePictures.at(size_t(other - 1)).clear();
        }
    }
}

const QImage& PredrawnText::strip(int scale) const {
    QImage& strip = m_strips.at(size_t(scale - 1));
    if (strip.isNull()) {
        keepSharpScale(scale);
        strip = loadArtImage(artPath(m_stripPicture), scale);
        // With ratio 1 picture() can place and cut in device pixels; a higher ratio would make
        // drawImage shrink the glyphs.
        strip.setDevicePixelRatio(1);
    }
    return strip;
}

const QImage& PredrawnText::phrasePicture(const Phrase& phrase, int scale) const {
    QHash<QString, QImage>& pictures = m_phrasePictures.at(size_t(scale - 1));
    auto found = pictures.find(phrase.picture);
    if (found == pictures.end()) {
        keepSharpScale(scale);
        QImage picture = loadArtImage(artPath(phrase.picture), scale);
        picture.setDevicePixelRatio(1);
        found = pictures.insert(phrase.picture, picture);
    }
    return found.value();
}

// Composed in device pixels: the pictures' white is how much the letters
// cover, so where glyphs overlap the lighter one wins, and the colour is
// multiplied in at the end, as text drawn on black would be.
QImage PredrawnText::picture(const QString& text, QSize logicalSize, QPointF pen,
                             const QColor& colour, qreal devicePixelRatio) const {
    const std::optional<Split> parts = split(text);
    if (!parts)
        return {};
    const int scale = artDetailFor(devicePixelRatio);
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Lighten);
    // The baseline is rounded to a whole device pixel before the pictures' own baseline is taken
    // off: a pen at 14.3 with scale 2 and a baseline of 12 gives 29 - 24 = 5.
    const int top = int(std::floor(pen.y() * scale + 0.5)) - m_baseline * scale;
    const int padding = m_pad * scale;
    qreal x = pen.x() * scale;
    if (parts->phrase) {
        const QImage& phrase = phrasePicture(*parts->phrase, scale);
        p.drawImage(QPoint(int(std::floor(x + 0.5)) - padding, top), phrase);
        x += parts->phrase->advance * scale;
    }
    if (!parts->glyphs.isEmpty()) {
        const QImage& glyphs = strip(scale);
        const QSize cell(m_cell * scale, m_height * scale);
        for (const QChar c : parts->glyphs) {
            const auto column = m_glyphs.indexOf(c);
            // As the raster engine places glyphs: a 64th of a pixel to the
            // right, then down to the pixel and down to the phase within it.
            const qreal placed = x + 1.0 / 64;
            const int whole = int(std::floor(placed));
            // With 4 phases, x = 10.5 gives whole 10 and phase 2, while x = 9.99 is carried over
            // to whole 10 and phase 0. The limit keeps a rounded-up product from choosing a row
            // below the last.
            const int phase = std::min(m_phases - 1, int(std::floor((placed - whole) * m_phases)));
            const QRect source(QPoint(int(column) * cell.width(), phase * cell.height()), cell);
            p.drawImage(QPoint(whole - padding, top), glyphs, source);
            // The pen keeps its fraction and only each glyph's place is rounded, so errors do not
            // add up along the text.
            x += m_glyphAdvances[size_t(column)] * scale;
        }
    }
    // White takes the full colour and black stays black; a grey of 128 under a red of 240 becomes
    // about 120.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(image.rect(), colour);
    p.end();
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace kelvaro
