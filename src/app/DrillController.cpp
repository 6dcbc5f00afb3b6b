#include "DrillController.h"

#include "DrillInfoDialog.h"
#include "MainWindow.h"
#include "PictureButton.h"
#include "StatisticsPanel.h"

#include <QLabel>

namespace kelvaro {

namespace {
DrillInfoDialog& makeInfoDialog(MainWindow& window) {
    auto* dialog = new DrillInfoDialog(&window);
    const StatisticsPanel& statistics = *window.statistics();
    dialog->setScoreLabels(statistics.line(1), statistics.line(2), statistics.line(3));
    return *dialog;
}
} // namespace

DrillController::DrillController(MainWindow& window)
    : QObject(&window), m_window(window), m_dialog(makeInfoDialog(window)),
      m_view(window, m_dialog), m_questionTimer(window.timer(1)), m_lengthTimer(window.timer(2)),
      m_clockTimer(window.timer(3)),
      m_engine(window.drill(), window.limits(), window.spellingTable(), m_view,
               {m_questionTimer, m_lengthTimer, m_clockTimer},
               {[&window]() -> const PreferenceSource& { return window.preferences(); },
                [&window]() -> RandomSource& { return window.random(); }}) {
    connect(&window.timer(1), &QTimer::timeout, this, [this] { m_engine.Timer1Timer(); });
    connect(&window.timer(2), &QTimer::timeout, this, [this] { m_engine.Timer2Timer(); });
    connect(&window.timer(3), &QTimer::timeout, this, [this] { m_engine.Timer3Timer(); });
    connect(window.startButton(), &PictureButton::clicked, this,
            [this] { m_engine.Image324Click(); });
}

} // namespace kelvaro
