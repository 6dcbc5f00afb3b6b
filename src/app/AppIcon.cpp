#include "app/AppIcon.h"

#include "app/ProgramInfo.h"
#include "views/ArtLoader.h"

namespace kelvaro {

QIcon applicationIcon() {
    // The sizes a window manager and task switcher use; the 256-pixel one is
    // for the installed icon theme only, and decoding it would cost start-up.
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(loadArt(QStringLiteral(":/art/icons/hicolor/%1x%1/apps/%2.png")
                                   .arg(side)
                                   .arg(QString::fromLatin1(ProgramInfo::DesktopId)),
                               1));
    return icon;
}

} // namespace kelvaro
