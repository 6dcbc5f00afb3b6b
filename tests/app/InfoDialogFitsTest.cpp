// Every briefing and a long summary show whole in the drill info dialog, in
// English and in each built-in translation.
#include "app/ProgramTranslation.h"
#include "views/DrillInfoDialog.h"
#include "views/DrillTexts.h"
#include "views/FlowedLabel.h"
#include "views/StatisticsWording.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Runs one pass per language: a translator is installed first, then a fresh dialog is built and
// filled, so its texts are looked up in that language. Within a pass, each drill type's briefing
// is set at two scales and the laid-out result is measured: the message as a whole, the corner
// kept for the "OK", and the three info lines. The summary follows at the design size. The
// translator is taken out at the end of each pass, so the languages do not mix.
TEST(InfoDialogFits, EveryBriefingAndSummaryShowsWhole) {
    for (const char* qm : {"", ":/i18n/kelvaro_de.qm", ":/i18n/kelvaro_es.qm"}) {
        SCOPED_TRACE(*qm ? qm : "English");
        QTranslator* translator = nullptr;
        if (*qm) {
            translator = ProgramTranslation::installFile(*QCoreApplication::instance(),
                                                         QString::fromLatin1(qm));
            ASSERT_NE(translator, nullptr);
        }
        DrillInfoDialog dialog(nullptr);
        auto* message = qobject_cast<FlowedLabel*>(dialog.message());
        ASSERT_NE(message, nullptr);
        // An info line is measured as a single unwrapped line in the label's current font, so the
        // check follows the scale; a text exactly as wide as its label still fits.
        const auto lineFits = [](const QLabel* line) {
            return line->fontMetrics().horizontalAdvance(line->text()) <= line->width();
        };
        // At the design size and maximised on 1920 x 1200. At most one line
        // of the message runs beside the "OK": more would be narrowed into
        // a column; the window grows instead, the "OK" in its corner.
        for (double scale : {1.0, 2.4}) {
            dialog.setScale(scale);
            for (int type = 0; type < DrillTypeCount; ++type) {
                SCOPED_TRACE(testing::Message() << "type " << type << " at " << scale);
                // The remainder keeps the mode index in range for every type.
                dialog.setBriefing(DrillTexts::modeName(type % DrillModeCount),
                                   DrillTexts::typeName(type), DrillTexts::briefing(type, 8));
                EXPECT_TRUE(message->fits()) << message->textHeight() << " > " << message->height();
                // With a message 300 high, a corner of 40 and lines of 20, the text may be 280
                // high at most.
                EXPECT_LE(message->textHeight(), message->height() -
                                                     message->clearCorner().height() +
                                                     message->fontMetrics().lineSpacing());
                // QRect's bottom right is its last pixel, hence the minus one.
                EXPECT_EQ(dialog.okArea()->geometry().bottomRight(),
                          QPoint(dialog.width() - 1, dialog.height() - 1));
                for (int i = 0; i < 3; ++i)
                    EXPECT_TRUE(lineFits(dialog.infoLine(i)))
                        << dialog.infoLine(i)->text().toStdString();
            }
        }
        dialog.setScale(1.0);
        std::vector<Position> missed;
        // Twelve misses, frets 10 to 21, give a long list with two digits in each fret.
        for (int fret = 10; fret < 22; ++fret)
            missed.push_back(Position{6, fret});
        dialog.setSummary(StatisticsWording::line(StatisticsFact::CorrectAnswers, 100),
                          StatisticsWording::line(StatisticsFact::WrongAnswers, 100),
                          StatisticsWording::line(StatisticsFact::SuccessRate, 50),
                          {DrillTexts::medianTimeLine(12345), DrillTexts::missedLine(missed)});
        EXPECT_TRUE(message->fits()) << message->textHeight();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(lineFits(dialog.infoLine(i))) << dialog.infoLine(i)->text().toStdString();
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

} // namespace
