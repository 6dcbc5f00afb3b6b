#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace kelvaro {

// Loads the pictures the art generator compiled in. Beside most pictures
// ("chrome/logo.png") it drew the same picture at twice the resolution
// ("chrome/logo@2x.png"); on a screen with more than one device pixel per
// logical pixel that variant is loaded instead, with a device pixel ratio of
// 2, so widgets keep their logical sizes and paint every device pixel. On
// ordinary screens only the 1x picture is read, which keeps start-up short.
// Like Qt's own loaders it reads only 1x pictures while the environment sets
// QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING.

// ":/art/chrome/logo.png" -> ":/art/chrome/logo@2x.png".
QString detailArtPath(const QString& path);

// The picture for a screen of devicePixelRatio; the 1x picture when no @2x
// variant exists or 2x loading is switched off.
QImage loadArtImage(const QString& path, qreal devicePixelRatio);
QPixmap loadArt(const QString& path, qreal devicePixelRatio);

} // namespace kelvaro
