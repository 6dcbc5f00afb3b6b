#pragma once

#include "model/Skin.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace kelvaro::art {

// The pictures one run of the generator writes, by resource name
// ("chrome/start.png" becomes ":/art/chrome/start.png").
// The largest scale a picture is drawn at: a maximised window on a large
// screen shows the panels at up to about 2.5 times their design size.
inline constexpr int FinestScale = 3;

struct ArtItem {
    QString name;
    QImage image;
    int quality = -1; // for lossy formats, chosen by the name's suffix
    QImage detail;    // the same picture at 2x, written as "name@2x.png"; may be null
    QImage finest;    // at 3x, written as "name@3x.png", for panels shown large; may be null
    QByteArray data;  // a file that is no picture, written as it is, when image is null
};

class ArtSet {
public:
    void add(const QString& name, const QImage& image, int quality = -1);
    // A picture for the program's widgets: drawn at scale 1 and again at
    // scale 2 for screens with two device pixels per logical pixel; with
    // FinestScale also at 3, for the panels a large window shows at more
    // than twice their size.
    void addScalable(const QString& name, const std::function<QImage(qreal scale)>& draw,
                     int largestScale = 2);
    void addData(const QString& name, const QByteArray& data);
    const std::vector<ArtItem>& items() const { return m_items; }

private:
    std::vector<ArtItem> m_items;
};

// A skin's picture name between a prefix and a suffix:
// ("fretboard/", ".jpg") -> "fretboard/electric.jpg".
QString skinArtName(const Skin& skin, const char* prefix, const char* suffix);

// Each group of pictures lives in a file of its own.
void addChromeArt(ArtSet& set);     // logo, buttons, glyphs, grip
void addStaffArt(ArtSet& set);      // the thirteen staff pictures
void addFretboardArt(ArtSet& set);  // fretboards, marker, skin button guitars
void addCircleArt(ArtSet& set);     // notes circle background and faces
void addDialogArt(ArtSet& set);     // drill info picture, icons
void addIconArt(ArtSet& set);       // the application icon in the icon theme's sizes
void addTextArt(ArtSet& set);       // the pre-drawn texts and their index
void addFretFigureArt(ArtSet& set); // the fret numbers' figures as outlines

void addAllArt(ArtSet& set);

} // namespace kelvaro::art
