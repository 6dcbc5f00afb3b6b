#include "AppIcon.h"

#include <QDirIterator>

namespace kelvaro {

QIcon applicationIcon() {
    // The art generator draws one picture per icon-theme size; taking every
    // one it wrote lets the platform pick the sharpest for each use.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/art/icons/hicolor"), {QStringLiteral("*.png")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace kelvaro
