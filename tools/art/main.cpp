// Draws every picture of the program into a folder and writes the resource
// list that rcc compiles into the binary.
#include "ArtSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// "chrome/logo.png" -> "chrome/logo@2x.png", the name Qt's loaders know.
QString detailName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

bool write(const QDir& out, const QString& name, const QImage& image, int quality, QString& qrc) {
    const QString path = out.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "kelvaro_artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    qrc += "    <file>" + name + "</file>\n";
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

    QString qrc = "<RCC>\n  <qresource prefix=\"/art\">\n";
    for (const auto& item : set.items()) {
        if (!write(out, item.name, item.image, item.quality, qrc))
            return 1;
        if (!item.detail.isNull() &&
            !write(out, detailName(item.name), item.detail, item.quality, qrc))
            return 1;
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile file(out.filePath("art.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream(&file) << qrc;
    return 0;
}
