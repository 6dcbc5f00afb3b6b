#pragma once

#include "drill/DrillView.h"

#include <QCoreApplication>
#include <QString>

namespace kelvaro {

// The words of the statistics lines, the verdicts and the summary's score in
// the user's language: the panel's captions before a drill and every line
// during one are worded here, so they never differ.
class StatisticsWording {
    Q_DECLARE_TR_FUNCTIONS(StatisticsWording)
public:
    // The line with its number (seconds as minutes and seconds, a rate as a
    // percentage); NoValue gives the caption alone.
    static QString line(StatisticsFact fact, int value = NoValue);
    static QString verdict(VerdictKind verdict);
};

} // namespace kelvaro
