#include "ArtLoader.h"

namespace kelvaro {

namespace {
// Above this ratio the 2x picture scaled down looks better than the 1x one
// scaled up (a ratio of 1.25 or 1.5 included).
constexpr qreal DetailThreshold = 1.0;
constexpr qreal DetailRatio = 2.0;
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
        QImage detail(detailArtPath(path));
        if (!detail.isNull()) {
            detail.setDevicePixelRatio(DetailRatio);
            return detail;
        }
    }
    return QImage(path);
}

QPixmap loadArt(const QString& path, qreal devicePixelRatio) {
    return QPixmap::fromImage(loadArtImage(path, devicePixelRatio));
}

} // namespace kelvaro
