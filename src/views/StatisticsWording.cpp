/*
 * Turns a statistics fact and its number, or a verdict, into translated text. A line without a
 * number comes from the caption function, one with a number from a pattern of its own, so a change
 * of wording has to be made in both. Nothing is kept between calls.
 */
#include "views/StatisticsWording.h"

#include "drill/DrillStatistics.h"

namespace kelvaro {

namespace {
QString caption(StatisticsFact fact) {
    switch (fact) {
    case StatisticsFact::TotalQuestions:
        return StatisticsWording::tr("total questions:");
    case StatisticsFact::RemainingQuestions:
        return StatisticsWording::tr("remaining questions:");
    case StatisticsFact::CorrectAnswers:
        return StatisticsWording::tr("correct answers:");
    case StatisticsFact::WrongAnswers:
        return StatisticsWording::tr("wrong answers:");
    case StatisticsFact::SuccessRate:
        return StatisticsWording::tr("success rate:");
    case StatisticsFact::TimeRemaining:
        return StatisticsWording::tr("time remaining:");
    // Leaves the switch for the return below it, so a value that matches no case is worded as
    // elapsed time too.
    case StatisticsFact::TimeElapsed:
        break;
    }
    return StatisticsWording::tr("time elapsed:");
}
} // namespace

QString StatisticsWording::line(StatisticsFact fact, int value) {
    // Tested before any formatting, so this one value can never appear as a number.
    if (value == NoValue)
        return caption(fact);
    const QString number = QString::number(value);
    switch (fact) {
    case StatisticsFact::TotalQuestions:
        return tr("total questions: %1").arg(number);
    case StatisticsFact::RemainingQuestions:
        return tr("remaining questions: %1").arg(number);
    case StatisticsFact::CorrectAnswers:
        return tr("correct answers: %1").arg(number);
    case StatisticsFact::WrongAnswers:
        return tr("wrong answers: %1").arg(number);
    case StatisticsFact::SuccessRate:
        // Only %1 is a place marker; the last per cent sign stays as text, so 85 gives "success
        // rate: 85%".
        return tr("success rate: %1%").arg(number);
    case StatisticsFact::TimeRemaining:
        return tr("time remaining: %1").arg(QString::fromStdString(formatSeconds(value)));
    case StatisticsFact::TimeElapsed:
        break;
    }
    return tr("time elapsed: %1").arg(QString::fromStdString(formatSeconds(value)));
}

QString StatisticsWording::verdict(VerdictKind verdict) {
    // Any verdict other than Correct gets the second wording.
    return verdict == VerdictKind::Correct ? tr("Correct!") : tr("Try Again.");
}

} // namespace kelvaro
