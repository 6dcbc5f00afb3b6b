#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace kelvaro {

// Texts of one style that the art generator drew at build time (see its
// index, ":/art/text/index.txt"): whole phrases, and glyphs a count is made
// of, so "correct answers: 12" is the phrase and then "1", "2". Drawing them
// needs no font, which keeps the font machinery out of start-up; a text it
// does not hold is drawn with font() by the caller.
class PredrawnText {
public:
    // The compiled-in style of that name; null when there is none.
    static const PredrawnText* style(QStringView name);

    // The font the pictures were drawn in.
    QFont font() const;
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }

    // Whether the text can be drawn from pictures: a phrase, a phrase
    // followed by glyphs, or glyphs alone.
    bool holds(const QString& text) const;
    // How far the pen moves over a text it holds.
    qreal advance(const QString& text) const;

    // A picture of logicalSize at the detail a device pixel ratio asks for
    // (1, 2 or 3; see artDetailFor) and with that ratio, black, with the text in colour from its
    // pen position on the baseline; null when the text is not held.
    QImage picture(const QString& text, QSize logicalSize, QPointF pen, const QColor& colour,
                   qreal devicePixelRatio) const;

private:
    struct Phrase {
        QString text;
        QString picture;
        qreal advance = 0;
    };
    struct Split {
        const Phrase* phrase = nullptr;
        QString glyphs;
    };
    // Every style of the compiled-in index, by name.
    static QHash<QString, PredrawnText> readIndex();
    std::optional<Split> split(const QString& text) const;
    // The glyph strip or a phrase's picture at scale 1, 2 or 3, read once.
    // Reading one at 2 or 3 lets go of those at the other: a window shown
    // smaller again holds no larger pictures.
    const QImage& strip(int scale) const;
    const QImage& phrasePicture(const Phrase& phrase, int scale) const;
    void keepSharpScale(int scale) const;

    QString m_family;
    int m_pixelSize = 0;
    bool m_bold = false;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    int m_baseline = 0; // in every picture, from its top
    int m_height = 0;   // of every picture and of each row of the strip
    int m_pad = 0;      // from a picture's left edge to its pen
    std::vector<Phrase> m_phrases;
    QString m_stripPicture;
    QString m_glyphs;
    std::vector<qreal> m_glyphAdvances;
    int m_cell = 0;
    int m_phases = 1;
    mutable std::array<QImage, 3> m_strips;                         // by scale - 1
    mutable std::array<QHash<QString, QImage>, 3> m_phrasePictures; // by scale - 1, picture
};

} // namespace kelvaro
