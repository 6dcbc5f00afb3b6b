#include "ArtLoader.h"

#include <QImageReader>
#include <QResource>

namespace kelvaro {

namespace {
// Above this ratio the 2x picture scaled down looks better than the 1x one
// scaled up (a ratio of 1.25 or 1.5 included).
constexpr qreal DetailThreshold = 1.0;
constexpr qreal DetailRatio = 2.0;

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

QString detailArtPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QImage loadArtImage(const QString& path, qreal devicePixelRatio) {
    static const bool disabled = qEnvironmentVariableIsSet("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    if (devicePixelRatio > DetailThreshold && !disabled) {
        QImage detail = readPicture(detailArtPath(path));
        if (!detail.isNull()) {
            detail.setDevicePixelRatio(DetailRatio);
            return detail;
        }
    }
    return readPicture(path);
}

QPixmap loadArt(const QString& path, qreal devicePixelRatio) {
    return QPixmap::fromImage(loadArtImage(path, devicePixelRatio));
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

} // namespace kelvaro
