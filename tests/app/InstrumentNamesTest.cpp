// The instruments' names, which the Instrument tab and the progress window
// both take from InstrumentNames: in each language every preset has a
// name of its own.
#include "views/InstrumentNames.h"
#include "app/ProgramTranslation.h"
#include "model/InstrumentPresets.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kelvaro;

// Goes through the languages with English first, because its names are collected in that pass and
// later compared, preset by preset, with the translated ones. Each pass installs its translator,
// checks the names of all presets, then one known preset and one custom tuning, and removes the
// translator again.
TEST(InstrumentNamesTest, EveryPresetIsNamedApartInEveryLanguage) {
    const struct {
        const char* language;
        const char* qm;
        const char* dropD;
    } languages[] = {{"English", "", "Guitar, drop D"},
                     {"German", ":/i18n/kelvaro_de.qm", "Gitarre, Drop D"},
                     {"Spanish", ":/i18n/kelvaro_es.qm", "Guitarra, drop D"}};
    std::vector<QString> english; // the first language's names
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        std::unique_ptr<QTranslator> translator;
        if (*language.qm) {
            translator.reset(ProgramTranslation::installFile(*QCoreApplication::instance(),
                                                             QString::fromLatin1(language.qm)));
            ASSERT_NE(translator, nullptr);
        }
        QSet<QString> names;
        // Counts along with the presets, so that english[index] is the same preset's English name;
        // this relies on the presets keeping their order between passes.
        std::size_t index = 0;
        for (const InstrumentPreset& preset : instrumentPresets()) {
            const QString name = InstrumentNames::preset(preset.keyword);
            SCOPED_TRACE(std::string(preset.keyword) + ": " + name.toStdString());
            // The bare keyword does not count as a name.
            EXPECT_NE(name, QString::fromLatin1(preset.keyword.data(), preset.keyword.size()));
            // A name the translation lacks stays English.
            if (translator) {
                EXPECT_NE(name, english[index]);
            } else {
                english.push_back(name);
            }
            ++index;
            names.insert(name);
        }
        // The set drops duplicates, so two presets sharing a name would leave it smaller than the
        // preset list.
        EXPECT_EQ(names.size(), static_cast<qsizetype>(instrumentPresets().size()));
        EXPECT_EQ(InstrumentNames::of(makeInstrument({"guitar-drop-d", {}, 0, 0})),
                  QString::fromUtf8(language.dropD));
        // A custom tuning has no preset name to show: it gets the general wording in the current
        // language, with the tuning's own text to tell it apart.
        const Instrument custom = makeInstrument({"custom", {50, 45, 38, 33}, 0, 0});
        const QString customName = InstrumentNames::of(custom);
        EXPECT_TRUE(customName.startsWith(InstrumentNames::customTuning()));
        EXPECT_TRUE(customName.contains(QString::fromStdString(custom.tuningText())));
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
}
