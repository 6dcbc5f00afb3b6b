#pragma once

#include "model/Instrument.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace kelvaro {

// The instruments' names in the program's language, for every place that
// names one (the Instrument tab's list, the progress window), so each name
// is translated once.
class InstrumentNames {
    Q_DECLARE_TR_FUNCTIONS(InstrumentNames)
public:
    // A preset's name by its keyword; the keyword itself for one the
    // program does not know.
    static QString preset(std::string_view keyword);
    // The Instrument tab's entry for a tuning of the user's own.
    static QString customTuning();
    // An instrument's name: its preset's, or the custom tuning with its
    // open strings ("Custom tuning (E2 A2 D3 G3)").
    static QString of(const Instrument& instrument);
};

} // namespace kelvaro
