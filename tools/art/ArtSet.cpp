/*
 * Gathers named pictures and raw data into one list, which the art functions called at the end
 * fill in turn. Items are appended without a check, so a name added twice gives two entries.
 */
#include "ArtSet.h"

namespace kelvaro::art {

void ArtSet::add(const QString& name, const QImage& image, int quality) {
    m_items.push_back({name, image, quality, {}, {}, {}});
}

void ArtSet::addData(const QString& name, const QByteArray& data) {
    m_items.push_back({name, {}, -1, {}, {}, data});
}

void ArtSet::addScalable(const QString& name, const std::function<QImage(qreal scale)>& draw,
                         int largestScale) {
    // The drawing function runs two or three times before this returns; below FinestScale the
    // finest picture stays null.
    m_items.push_back({name,
                       draw(1),
                       -1,
                       draw(2),
                       largestScale >= FinestScale ? draw(FinestScale) : QImage(),
                       {}});
}

QString skinArtName(const Skin& skin, const char* prefix, const char* suffix) {
    return QString::fromLatin1(prefix) +
           QString::fromLatin1(skin.picture.data(), qsizetype(skin.picture.size())) +
           QString::fromLatin1(suffix);
}

void addAllArt(ArtSet& set) {
    addChromeArt(set);
    addStaffArt(set);
    addFretboardArt(set);
    addCircleArt(set);
    addDialogArt(set);
    addIconArt(set);
    addTextArt(set);
    addFretFigureArt(set);
}

} // namespace kelvaro::art
