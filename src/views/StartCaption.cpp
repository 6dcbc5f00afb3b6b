#include "views/StartCaption.h"

#include "model/DrillChoice.h"

#include <QCoreApplication>

namespace kelvaro {

namespace {
// The grey of the statistics lines: the caption reads as one of them.
const QColor CaptionGrey(170, 170, 170);
} // namespace

StartCaption::StartCaption(QWidget* parent)
    : PredrawnLabel(QStringLiteral("statistics"), {}, parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, CaptionGrey);
    setPalette(pal);
}

void StartCaption::showDrill(const QString& typeName, int drillMode) {
    setText(captionText(typeName, drillMode));
    adjustSize();
}

// Whole sentences, so a translation can order the parts its own way; one
// minute is a sentence of its own because the other lengths are plural in
// English and the counted lengths never reach one.
QString StartCaption::captionText(const QString& typeName, int drillMode) {
    if (drillMode < 0 || drillMode >= DrillModeCount)
        return typeName;
    const DrillMode& mode = DrillModes[static_cast<std::size_t>(drillMode)];
    if (!mode.timed)
        return QCoreApplication::translate("StartCaption", "%1 · %n questions", nullptr,
                                           mode.questions)
            .arg(typeName);
    const int minutes = mode.seconds / 60;
    if (minutes == 1)
        return QCoreApplication::translate("StartCaption", "%1 · 1 minute").arg(typeName);
    return QCoreApplication::translate("StartCaption", "%1 · %n minutes", nullptr, minutes)
        .arg(typeName);
}

} // namespace kelvaro
