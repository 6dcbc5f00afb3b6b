/*
 * Picks a built-in translation from the system's language list and installs it together with Qt's
 * matching one. install() must run before noteNames(), which reads its answer out of the installed
 * translation. Each translator is a child of the application, or is deleted at once when its file
 * does not load.
 */
#include "app/ProgramTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kelvaro {

namespace {
// "de-AT", "de_AT.UTF-8" and "de" all ask for German.
QString languageOf(const QString& uiLanguage) {
    // A name that does not start with a letter gives an empty language, which fileFor() skips.
    qsizetype end = 0;
    while (end < uiLanguage.size() && uiLanguage.at(end).isLetter())
        ++end;
    return uiLanguage.left(end).toLower();
}

QString resourceFor(const QString& language) {
    return QStringLiteral(":/i18n/kelvaro_%1.qm").arg(language);
}
} // namespace

QString ProgramTranslation::fileFor(const QStringList& uiLanguages) {
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = languageOf(uiLanguage);
        // "C" and "POSIX" are locales without a language, so the search goes on to the next entry.
        if (language.isEmpty() || language == u"c" || language == u"posix")
            continue;
        if (language == u"en")
            return {};
        QString file = resourceFor(language);
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}

QString ProgramTranslation::install(QCoreApplication& application) {
    QString file = fileFor(QLocale::system().uiLanguages());
    if (file.isEmpty() || !installFile(application, file))
        return {};
    // Qt's own texts are a nicety: Debian ships them in a separate package.
    auto* qt = new QTranslator(&application);
    // The base name "kelvaro_de" has "de" as its section 1, so Qt's file is sought as "qtbase_de".
    if (qt->load(QStringLiteral("qtbase_") + QFileInfo(file).baseName().section(u'_', 1),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return file;
}

QTranslator* ProgramTranslation::installFile(QCoreApplication& application, const QString& file) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(file)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

Settings::NoteNames ProgramTranslation::noteNames() {
    // Without a translation translate() returns the source text, "english"; that and an unknown
    // keyword both end in English.
    const QString style = QCoreApplication::translate(
        "ProgramTranslation", "english",
        "The note names readers of this language expect: english (C D E F G A B), german "
        "(C D E F G A H, B for B flat) or solfege (Do Re Mi). A keyword, not shown.");
    if (style == QLatin1String("german"))
        return Settings::NoteNames::German;
    if (style == QLatin1String("solfege"))
        return Settings::NoteNames::Solfege;
    return Settings::NoteNames::English;
}

} // namespace kelvaro
