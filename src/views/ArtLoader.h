#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kelvaro {

// Loads the pictures the art generator compiled in. Beside most pictures
// ("chrome/logo.png") it drew the same picture at twice the resolution
// ("chrome/logo@2x.png"), and beside those of the panels a large window
// shows at more than twice their size also at three times
// ("staff/0@3x.png"). Where more than one device pixel covers a logical
// pixel (a sharp screen, a panel shown larger, or both) the smallest
// variant with at least that many pixels is loaded, with its device pixel
// ratio, so widgets keep their logical sizes and no picture is ever scaled
// up from fewer pixels than it has variants for. On ordinary screens at
// the design size only the 1x picture is read, which keeps start-up short
// and memory low. Like Qt's own loaders it reads only 1x pictures while
// the environment sets QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING.
//
// A picture is read in the format its name ends with, so reading one never
// loads an image plugin the program does not use.

// The most detail any picture is drawn with.
inline constexpr int FinestArtDetail = 3;

// (":/art/chrome/logo.png", 2) -> ":/art/chrome/logo@2x.png".
QString detailArtPath(const QString& path, int detail = 2);

// The variant that has the pixels for `ratio` device pixels per logical
// pixel: 1 up to 1, 2 up to 2, 3 above. The one place this is chosen.
int artDetailFor(qreal ratio);

// The picture for `ratio` device pixels per logical pixel (the screen's
// ratio, times the UI scale where a panel is shown larger): the variant
// artDetailFor names, or the next smaller one that exists, with its device
// pixel ratio.
QImage loadArtImage(const QString& path, qreal ratio);
QPixmap loadArt(const QString& path, qreal ratio);

// A picture stored as bare pixels (rows of RGB888 without padding), shown
// in place: the image reads the program's file and owns no copy. Null when
// the resource is missing, compressed or not of that size.
QImage rawArtImage(const QString& path, QSize pixels);
// A picture decoded straight to pixels (width x height): a JPEG decoder
// skips what a smaller size does not need, so a large picture shown small
// never exists at full size in memory. Null when it cannot be read.
QImage loadArtImageAt(const QString& path, QSize pixels);
// Gives back the memory the program's file holds for a picture read once
// and kept in another form: its pages are dropped from the process and read
// from the file again if the picture is ever read again. The kernel maps a
// file in large pieces, so reading one picture may also have brought in its
// neighbour's pages; each is given back by its own name.
void releaseArtPages(const QString& path);

} // namespace kelvaro
