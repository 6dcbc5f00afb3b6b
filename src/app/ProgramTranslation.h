#pragma once

#include "model/Settings.h"

#include <QString>
#include <QStringList>

class QCoreApplication;

class QTranslator;

namespace kelvaro {

// The program's texts in the user's language. The first of the user's
// languages that is English or has a translation built in decides; English,
// the language of the sources, loads nothing, so an English start-up costs
// nothing here.
class ProgramTranslation {
public:
    // The built-in translation for these languages (as QLocale's
    // uiLanguages() lists them, first preferred); empty for English or when
    // none has one.
    static QString fileFor(const QStringList& uiLanguages);

    // Installs the translation for the system's languages on the
    // application, with Qt's own texts (dialog buttons) when the system has
    // them. Returns the file installed, empty when none.
    static QString install(QCoreApplication& application);
    // Installs the given .qm file; the translator installed (owned by the
    // application), null when the file cannot be read.
    static QTranslator* installFile(QCoreApplication& application, const QString& file);

    // The note names the readers of the installed translation expect, the
    // style a new user starts with: German readers name B "H", Spanish ones
    // read Do Re Mi. The translation says so itself.
    static Settings::NoteNames noteNames();
};

} // namespace kelvaro
