#include "ArtSet.h"

namespace kelvaro::art {

void ArtSet::add(const QString& name, const QImage& image, int quality) {
    m_items.push_back({name, image, quality});
}

void addAllArt(ArtSet& set) {
    addChromeArt(set);
    addStaffArt(set);
    addFretboardArt(set);
    addCircleArt(set);
    addDialogArt(set);
    addIconArt(set);
}

} // namespace kelvaro::art
