// Every text the windows show goes through the translation: with a pseudo
// translation in which each text is itself in brackets, any text still
// plain in a window was never translated.
#include "WindowFixture.h"
#include "app/PreferencesController.h"
#include "app/ProgramTranslation.h"
#include "app/ProgressController.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"
#include "views/AccessibleFactory.h"
#include "views/DrillInfoDialog.h"
#include "views/ProgressWindow.h"
#include "views/PromptView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// What is left of a text once every translated part is taken out: the
// brackets nest when a translated text is put into another.
QString untranslatedPart(QString text) {
    static const QRegularExpression translated(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(translated);
    }
    return text;
}

// Words no translation changes: the program's name, note names in any of
// their spellings and the keys of shortcuts.
bool needsNoTranslation(const QString& rest) {
    static const QRegularExpression fixed(QStringLiteral(
        "^(Kelvaro|kelvaro\\.org|[A-H][♯♭#b𝄪𝄫]*\\d*|(Do|Re|Mi|Fa|Sol|La|Si)[♯♭#b𝄪𝄫]*\\d*"
        "|[A-H](is|es|s)\\d*)$"));
    const QStringList words =
        rest.split(QRegularExpression(QStringLiteral("[^\\w♯♭#𝄪𝄫.]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        const bool hasLetters = word.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
        if (hasLetters && !fixed.match(word).hasMatch())
            return false;
    }
    return true;
}

class PseudoTranslationTest : public WindowFixture {
protected:
    void SetUp() override {
        // The painted views' own interfaces, as the program has them: what
        // a screen reader says of them is read too.
        installAccessibleFactory();
        translateWith(QStringLiteral(KELVARO_PSEUDO_QM));
        openWindowWithoutBriefing();
    }

    // Each text a user reads in a window: captions, items, tab titles, tips.
    // qtOwn: widgets whose texts come from Qt's own catalogue.
    void collect(QWidget* top, const QString& where, const QList<QAbstractButton*>& qtOwn = {}) {
        const auto note = [&](QWidget* widget, const QString& kind, const QString& text) {
            const QString read = Qt::mightBeRichText(text)
                                     ? QTextDocumentFragment::fromHtml(text).toPlainText()
                                     : text;
            if (read.isEmpty() || needsNoTranslation(untranslatedPart(read)))
                return;
            const QString shown =
                QStringLiteral("%1 %2: \"%3\"")
                    .arg(QString::fromLatin1(widget->metaObject()->className()), kind, text);
            if (!plain.contains(shown))
                plain.insert(shown, where);
        };
        note(top, QStringLiteral("title"), top->windowTitle());
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* widget : widgets) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget); qtOwn.contains(button))
                continue;
            note(widget, QStringLiteral("tip"), widget->toolTip());
            if (auto* label = qobject_cast<QLabel*>(widget))
                note(widget, QStringLiteral("text"), label->text());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                note(widget, QStringLiteral("text"), button->text());
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                note(widget, QStringLiteral("title"), group->title());
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i) {
                    note(widget, QStringLiteral("tab"), tabs->tabText(i));
                    note(widget, QStringLiteral("tab tip"), tabs->tabToolTip(i));
                }
            else if (auto* list = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    note(widget, QStringLiteral("item"), list->itemText(i));
            // Hidden helpers (a tab bar's scroll arrows) are Qt's own.
            if (widget->isVisibleTo(top))
                collectAccessible(widget, note);
        }
    }

    // What a screen reader says: the widget's name and description and
    // those of the parts it offers, such as the fretboard's positions.
    template <typename Note> static void collectAccessible(QWidget* widget, const Note& note) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (!face)
            return;
        const auto read = [&](QAccessibleInterface* part) {
            note(widget, QStringLiteral("accessible name"), part->text(QAccessible::Name));
            note(widget, QStringLiteral("accessible description"),
                 part->text(QAccessible::Description));
        };
        read(face);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* part = face->child(i);
            // Widgets are read as themselves; only the parts drawn inside one are read here.
            if (part && !part->object())
                read(part);
        }
    }

    QMap<QString, QString> plain; // each text left plain, and where it showed first
};

TEST_F(PseudoTranslationTest, NoWindowShowsAnUntranslatedText) {
    collect(window.get(), QStringLiteral("main window"));
    // The prompt of a question asked in words; its second line is the
    // caller's, already translated.
    window->prompt()->showPrompt(QStringLiteral("\u27e6String: 1   Fret: 3\u27e7"));
    collect(window.get(), QStringLiteral("main window with the prompt"));
    window->prompt()->hide();

    window->preferences().openDialog();
    PreferencesDialog& preferences = window->preferences().dialog();
    QTabBar* tabs = preferences.page()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        collect(&preferences, QStringLiteral("preferences tab %1").arg(i));
    }
    preferences.reject();

    drill().showBriefing();
    collect(&drill().infoDialog(), QStringLiteral("drill briefing"));
    drill().infoDialog().reject();
    DrillSummary summary;
    summary.correct = 3;
    summary.wrong = 1;
    summary.successRate = 75;
    summary.medianAnswerMs = 1500;
    summary.missed = {Position{2, 3}};
    drill().showSummary(summary);
    collect(&drill().infoDialog(), QStringLiteral("drill summary"));
    drill().infoDialog().reject();
    // A drill stopped before any answer: no time, nothing missed.
    drill().showSummary(DrillSummary{});
    collect(&drill().infoDialog(), QStringLiteral("summary of an unanswered drill"));
    drill().infoDialog().reject();

    window->progress().openWindow();
    ASSERT_NE(window->progress().window(), nullptr);
    collect(window->progress().window(), QStringLiteral("progress window"));

    // A save that fails warns in a message box.
    QDir settingsFolder(folder.path());
    ASSERT_TRUE(settingsFolder.remove(QStringLiteral("settings.ini")));
    ASSERT_TRUE(settingsFolder.mkpath(QStringLiteral("settings.ini/in-the-way")));
    EXPECT_FALSE(window->preferences().save());
    const QList<QMessageBox*> warnings = window->findChildren<QMessageBox*>();
    ASSERT_EQ(warnings.size(), 1);
    // Its standard button is Qt's own, translated by Qt's catalogue.
    collect(warnings.front(), QStringLiteral("warning"), warnings.front()->buttons());
    warnings.front()->reject();

    for (auto text = plain.cbegin(); text != plain.cend(); ++text)
        ADD_FAILURE() << text.value().toStdString() << ": " << text.key().toStdString();
}

TEST(PseudoTranslationWords, TellsTranslatedFromPlain) {
    const struct {
        const char* text;
        bool translated;
    } cases[] = {
        {"\u27e6Drill over!\u27e7", true},
        {"\u27e6Drill mode: \u27e6Name note\u27e7\u27e7", true},
        {"Kelvaro", true},
        {"C\u266f4", true},
        {"\u27e6%1\u27e7 \u27e6Sound\u27e7 75 %", true},
        {"Drill over!", false},
        {"\u27e6Drill mode: \u27e7Name note", false},
        {"correct answers: 3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(needsNoTranslation(untranslatedPart(QString::fromUtf8(c.text))), c.translated);
    }
}

} // namespace
