// Draws every picture of the program into a folder and writes the resource
// list that rcc compiles into the binary.
#include "ArtSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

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
        const QString path = out.filePath(item.name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!item.image.save(path, nullptr, item.quality)) {
            std::fprintf(stderr, "kelvaro_artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        qrc += "    <file>" + item.name + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile file(out.filePath("art.qrc"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream(&file) << qrc;
    return 0;
}
