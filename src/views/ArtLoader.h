#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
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
//
// A picture is read in the format its name ends with, so reading one never
// loads an image plugin the program does not use.

// ":/art/chrome/logo.png" -> ":/art/chrome/logo@2x.png".
QString detailArtPath(const QString& path);

// The picture for a screen of devicePixelRatio; the 1x picture when no @2x
// variant exists or 2x loading is switched off.
QImage loadArtImage(const QString& path, qreal devicePixelRatio);
QPixmap loadArt(const QString& path, qreal devicePixelRatio);

// A picture stored as bare pixels (rows of RGB888 without padding), shown
// in place: the image reads the program's file and owns no copy. Null when
// the resource is missing, compressed or not of that size.
QImage rawArtImage(const QString& path, QSize pixels);
// A picture decoded straight to pixels (width x height): a JPEG decoder
// skips what a smaller size does not need, so a large picture shown small
// never exists at full size in memory. Null when it cannot be read.
QImage loadArtImageAt(const QString& path, QSize pixels);

} // namespace kelvaro
