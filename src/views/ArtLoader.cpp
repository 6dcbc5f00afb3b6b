#include "views/ArtLoader.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kelvaro {

namespace {

// Without a format, Qt asks every image plugin installed whether it reads a
// picture whose format no plugin claims (PNG is built in): each such
// question loads a plugin.
void openPicture(QImageReader& reader, const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    reader.setFileName(path);
    reader.setFormat(dot < 0 ? QByteArray() : path.mid(dot + 1).toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QImage readPicture(const QString& path) {
    QImageReader reader;
    openPicture(reader, path);
    return reader.read();
}
} // namespace

QString detailArtPath(const QString& path, int detail) {
    const QString suffix = QStringLiteral("@%1x").arg(detail);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

// Scaled down, a picture with more pixels looks better than one with fewer
// scaled up, so a ratio of 1.25 takes the 2x picture and 2.4 the 3x one.
int artDetailFor(qreal ratio) {
    static const bool plainOnly = qEnvironmentVariableIsSet("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    if (plainOnly || !(ratio > 1))
        return 1;
    return ratio > 2 ? FinestArtDetail : 2;
}

QImage loadArtImage(const QString& path, qreal ratio) {
    for (int detail = artDetailFor(ratio); detail > 1; --detail) {
        // Asked for a file that is not there, the reader complains.
        const QString detailPath = detailArtPath(path, detail);
        if (!QFile::exists(detailPath))
            continue;
        QImage picture = readPicture(detailPath);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(detail);
            return picture;
        }
    }
    return readPicture(path);
}

QPixmap loadArt(const QString& path, qreal ratio) {
    return QPixmap::fromImage(loadArtImage(path, ratio));
}

QImage rawArtImage(const QString& path, QSize pixels) {
    const QResource resource(path);
    const qsizetype bytesPerLine = qsizetype(pixels.width()) * 3;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        pixels.isEmpty() || resource.size() != bytesPerLine * pixels.height())
        return {};
    // Resources live as long as the program, so nothing needs to be freed.
    return QImage(resource.data(), pixels.width(), pixels.height(), bytesPerLine,
                  QImage::Format_RGB888);
}

QImage loadArtImageAt(const QString& path, QSize pixels) {
    QImageReader reader;
    openPicture(reader, path);
    reader.setScaledSize(pixels);
    return reader.read();
}

void releaseArtPages(const QString& path) {
#ifdef __linux__
    const QResource resource(path);
    if (!resource.isValid() || resource.size() <= 0)
        return;
    static const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // The pictures are compiled into the program, so these pages are the
    // program's file mapped read-only and never written: dropped, they
    // read back the same. Only the pages wholly inside the picture go;
    // its neighbours share the others.
    const uchar* begin = resource.data();
    const uchar* end = begin + resource.size();
    const std::uintptr_t intoFirst = reinterpret_cast<std::uintptr_t>(begin) % page;
    begin += intoFirst == 0 ? 0 : page - intoFirst;
    end -= reinterpret_cast<std::uintptr_t>(end) % page;
    if (end > begin)
        madvise(const_cast<uchar*>(begin), std::size_t(end - begin), MADV_DONTNEED);
#else
    Q_UNUSED(path);
#endif
}

} // namespace kelvaro
