/*
 * Turns a preset keyword or a whole instrument into a translated name. The table holds the English
 * source texts, and tr() looks up the translation on each call, so a name follows the translator
 * installed at that moment.
 */
#include "views/InstrumentNames.h"

#include "model/InstrumentPresets.h"

namespace kelvaro {

namespace {
// The context in each QT_TRANSLATE_NOOP must stay equal to the class name, because tr() searches
// under that context; with another one the English text would be shown.
struct PresetName {
    std::string_view keyword;
    const char* name;
};
// By keyword rather than the model's English name: the list tells the two
// ukuleles apart by their G, which the model's name leaves out.
constexpr PresetName PresetNames[] = {
    {"guitar", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar")},
    {"guitar-drop-d", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, drop D")},
    {"guitar-d-standard", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, D standard")},
    {"guitar-half-step-down", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, half a step down")},
    {"guitar-dadgad", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, DADGAD")},
    {"guitar-open-g", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, open G")},
    {"guitar-open-d", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, open D")},
    {"guitar-open-e", QT_TRANSLATE_NOOP("InstrumentNames", "Guitar, open E")},
    {"guitar7", QT_TRANSLATE_NOOP("InstrumentNames", "7-string guitar")},
    {"guitar7-drop-a", QT_TRANSLATE_NOOP("InstrumentNames", "7-string guitar, drop A")},
    {"guitar8", QT_TRANSLATE_NOOP("InstrumentNames", "8-string guitar")},
    {"bass4", QT_TRANSLATE_NOOP("InstrumentNames", "4-string bass")},
    {"bass5", QT_TRANSLATE_NOOP("InstrumentNames", "5-string bass")},
    {"bass6", QT_TRANSLATE_NOOP("InstrumentNames", "6-string bass")},
    {"ukulele", QT_TRANSLATE_NOOP("InstrumentNames", "Ukulele, high G")},
    {"ukulele-low-g", QT_TRANSLATE_NOOP("InstrumentNames", "Ukulele, low G")},
};
} // namespace

// Keywords must match whole, so "guitar7" does not stop at "guitar".
QString InstrumentNames::preset(std::string_view keyword) {
    for (const PresetName& entry : PresetNames)
        if (entry.keyword == keyword)
            return tr(entry.name);
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(keyword.data(), qsizetype(keyword.size()));
}

QString InstrumentNames::customTuning() {
    return tr("Custom tuning");
}

// The model's preset list decides what counts as custom, not the table above; a preset missing
// only from the table shows its keyword.
QString InstrumentNames::of(const Instrument& instrument) {
    if (!findPreset(instrument.preset))
        return tr("Custom tuning (%1)").arg(QString::fromStdString(instrument.tuningText()));
    return preset(instrument.preset);
}

} // namespace kelvaro
