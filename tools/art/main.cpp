// Draws every picture of the program into a folder and writes the resource
// lists that rcc compiles into the binary.
#include "ArtSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

// ("chrome/logo.png", 2) -> "chrome/logo@2x.png", the name Qt's loaders know.
QString detailName(const QString& name, int scale) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// An opaque picture of at most 256 colours is written with a palette of
// exactly its colours: the same pixels, and about half the work to decode
// at start-up.
QImage withPalette(const QImage& image) {
    if (image.hasAlphaChannel() || image.depth() != 32)
        return image;
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (seen.contains(row[x]))
                continue;
            if (colours.size() == 256)
                return image;
            seen.insert(row[x]);
            colours.append(row[x]);
        }
    }
    return image.convertToFormat(QImage::Format_Indexed8, colours);
}

bool writeData(const QDir& out, const QString& name, const QByteArray& data, QString& qrc) {
    QFile file(out.filePath(name));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        std::fprintf(stderr, "kelvaro_artgen: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    qrc += "    <file>" + name + "</file>\n";
    return true;
}

bool write(const QDir& out, const QString& name, const QImage& image, int quality, QString& qrc) {
    const QString path = out.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool png = name.endsWith(QStringLiteral(".png"));
    if (!(png ? withPalette(image) : image).save(path, nullptr, quality)) {
        std::fprintf(stderr, "kelvaro_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    qrc += "    <file>" + name + "</file>\n";
    return true;
}

// The pictures go into three resource lists, each compiled into an array
// of its own. The program's file is read through memory mapping, and the
// kernel maps some 64 KiB around every page read; a small picture read at
// start-up among large or finer ones would bring those in with it. So the
// small pictures of the usual screen lie together, apart from the large
// ones (read one at a time) and the finer details (read on dense screens).
struct Lists {
    QString everyday;
    QString large;
    QString detail;
};
constexpr qsizetype LargeBytes = 64 * 1024;

QString& listFor(Lists& lists, qsizetype bytes) {
    return bytes >= LargeBytes ? lists.large : lists.everyday;
}

bool writeList(const QDir& out, const QString& name, const QString& files) {
    QFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream(&file) << "<RCC>\n  <qresource prefix=\"/art\">\n"
                       << files << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kelvaro_artgen OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    kelvaro::art::ArtSet set;
    kelvaro::art::addAllArt(set);

    Lists lists;
    for (const auto& item : set.items()) {
        if (item.image.isNull()) {
            if (!writeData(out, item.name, item.data, listFor(lists, item.data.size())))
                return 1;
            continue;
        }
        QString written;
        if (!write(out, item.name, item.image, item.quality, written))
            return 1;
        listFor(lists, QFileInfo(out.filePath(item.name)).size()) += written;
        if (!item.detail.isNull() &&
            !write(out, detailName(item.name, 2), item.detail, item.quality, lists.detail))
            return 1;
        if (!item.finest.isNull() && !write(out, detailName(item.name, kelvaro::art::FinestScale),
                                            item.finest, item.quality, lists.detail))
            return 1;
    }
    if (!writeList(out, QStringLiteral("art.qrc"), lists.everyday) ||
        !writeList(out, QStringLiteral("art-large.qrc"), lists.large) ||
        !writeList(out, QStringLiteral("art-detail.qrc"), lists.detail))
        return 1;
    return 0;
}
