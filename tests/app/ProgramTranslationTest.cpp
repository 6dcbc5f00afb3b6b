// The language the program starts in, and what a translation changes in the
// main window: the statistics and the verdict in the user's words, drawn
// with the font once they are no longer the pictures' English.
#include "app/ProgramTranslation.h"
#include "WindowFixture.h"
#include "views/DrillInfoDialog.h"
#include "views/PredrawnLabel.h"
#include "views/StatisticsPanel.h"
#include "views/VerdictBanner.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Checks which translation a list of preferred languages leads to, that the German and Spanish
// files load, and what the main window shows in German. The languages are tried in order: English
// ends the search with no file, as when en-GB stands before de, while fr-FR or C is passed over
// for the next entry. When nothing fits, the result is an empty path. The window tests share a
// fixture that sets the translation before the window opens; they then push figures through the
// drill and read the labels back.
TEST(ProgramTranslation, FirstUsableLanguageDecides) {
    const struct {
        const char* name;
        QStringList languages;
        QString file;
    } cases[] = {
        {"German", {QStringLiteral("de-DE")}, QStringLiteral(":/i18n/kelvaro_de.qm")},
        {"Spanish of Mexico", {QStringLiteral("es-MX")}, QStringLiteral(":/i18n/kelvaro_es.qm")},
        {"a locale name as LANG spells it",
         {QStringLiteral("de_AT.UTF-8")},
         QStringLiteral(":/i18n/kelvaro_de.qm")},
        {"English first wins over a later German",
         {QStringLiteral("en-GB"), QStringLiteral("de")},
         QString()},
        {"an untranslated language gives way to the next",
         {QStringLiteral("fr-FR"), QStringLiteral("es")},
         QStringLiteral(":/i18n/kelvaro_es.qm")},
        {"the C locale says nothing",
         {QStringLiteral("C"), QStringLiteral("de")},
         QStringLiteral(":/i18n/kelvaro_de.qm")},
        {"only untranslated languages", {QStringLiteral("fr"), QStringLiteral("ja-JP")}, QString()},
        {"none at all", {}, QString()},
    };
    // Only the language part of an entry picks the file: de-DE and de_AT.UTF-8 both end at
    // kelvaro_de.qm, and es-MX at kelvaro_es.qm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgramTranslation::fileFor(c.languages), c.file);
    }
}

TEST(ProgramTranslation, EveryBuiltInTranslationLoads) {
    for (const char* language : {"de", "es"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        // A failed load ends the test here, so a missing German file also keeps the Spanish one
        // from being tried.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kelvaro_%1.qm").arg(language)));
        EXPECT_FALSE(translator.isEmpty());
    }
}

// The main window in German, the translator removed again afterwards.
class GermanWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        // The translation has to be in place first, so that the window is German from the moment
        // it opens.
        translateWith(QStringLiteral(":/i18n/kelvaro_de.qm"));
        openWindowWithoutBriefing();
    }
};

TEST_F(GermanWindowTest, StatisticsSpeakGermanInTheFont) {
    const StatisticsPanel& panel = *window->statistics();
    const struct {
        StatisticsLine line;
        const char* text;
    } before[] = {
        {StatisticsLine::Questions, "Fragen gesamt:"},
        {StatisticsLine::Correct, "richtige Antworten:"},
        {StatisticsLine::Wrong, "falsche Antworten:"},
        {StatisticsLine::SuccessRate, "Trefferquote:"},
        {StatisticsLine::Time, "vergangene Zeit:"},
    };
    for (const auto& c : before) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(panel.lineText(c.line), QString::fromUtf8(c.text));
        EXPECT_FALSE(panel.label(c.line)->isPredrawn()) << "no English picture for German text";
    }

    // A fact can change the wording of its line as well as the figure: "Fragen gesamt:" becomes
    // "Fragen übrig: 17", and "vergangene Zeit:" becomes "Restzeit:". The 125 seconds read 2:05,
    // being 2 * 60 + 5.
    drill().setStatistic(StatisticsFact::RemainingQuestions, 17);
    drill().setStatistic(StatisticsFact::SuccessRate, 65);
    drill().setStatistic(StatisticsFact::TimeRemaining, 125);
    EXPECT_EQ(panel.lineText(StatisticsLine::Questions), QStringLiteral("Fragen übrig: 17"));
    EXPECT_EQ(panel.lineText(StatisticsLine::SuccessRate), QStringLiteral("Trefferquote: 65 %"));
    EXPECT_EQ(panel.lineText(StatisticsLine::Time), QStringLiteral("Restzeit: 2:05"));

    drill().showVerdict(VerdictKind::TryAgain);
    EXPECT_EQ(panel.banner()->text(), QStringLiteral("Noch mal."));
    EXPECT_EQ(panel.banner()->accessibleName(), QStringLiteral("Noch mal."));
}

TEST_F(GermanWindowTest, SummaryInGerman) {
    // The rate is filled in by hand and agrees with the counts: 13 of 13 + 7 answers is 65 %.
    DrillSummary summary;
    summary.correct = 13;
    summary.wrong = 7;
    summary.successRate = 65;
    drill().showSummary(summary);
    const DrillInfoDialog& dialog = drill().infoDialog();
    const QString shown[] = {QStringLiteral("richtige Antworten: 13"),
                             QStringLiteral("falsche Antworten: 7"),
                             QStringLiteral("Trefferquote: 65 %")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.infoLine(i)->text(), shown[i]);
    EXPECT_TRUE(dialog.message()->text().startsWith(QStringLiteral("<b>Übung beendet!</b>")))
        << dialog.message()->text().toStdString();
    drill().infoDialog().reject();
}

} // namespace
