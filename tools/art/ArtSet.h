#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace kelvaro::art {

// The pictures one run of the generator writes, by resource name
// ("chrome/start.png" becomes ":/art/chrome/start.png").
struct ArtItem {
    QString name;
    QImage image;
    int quality = -1; // for lossy formats, chosen by the name's suffix
};

class ArtSet {
public:
    void add(const QString& name, const QImage& image, int quality = -1);
    const std::vector<ArtItem>& items() const { return m_items; }

private:
    std::vector<ArtItem> m_items;
};

// Each group of pictures lives in a file of its own.
void addChromeArt(ArtSet& set);    // logo, buttons, glyphs, grip
void addStaffArt(ArtSet& set);     // the thirteen staff pictures
void addFretboardArt(ArtSet& set); // fretboards, marker, skin button guitars
void addCircleArt(ArtSet& set);    // notes circle background and faces
void addDialogArt(ArtSet& set);    // drill info picture, icons
void addIconArt(ArtSet& set);      // the application icon in the icon theme's sizes

void addAllArt(ArtSet& set);

} // namespace kelvaro::art
