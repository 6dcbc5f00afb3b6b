#include "ProgressController.h"

#include "DrillTexts.h"
#include "FretboardView.h"
#include "Heatmap.h"
#include "HistoryExport.h"
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "NoteSpelling.h"
#include "PracticeStats.h"
#include "ProgramLook.h"
#include "ProgressWindow.h"
#include "WindowPlacement.h"

#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include <fstream>

namespace kelvaro {

namespace {
constexpr double MostOfTheScreen = 0.9;
} // namespace

ProgressController::ProgressController(MainWindow& window, HistoryRecorder& history)
    : QObject(&window), m_window(window), m_history(history) {}

void ProgressController::openWindow() {
    if (!m_progress) {
        m_progress = new ProgressWindow(&m_window);
        QStringList types;
        for (int i = 0; i < DrillTypeCount; ++i)
            types << DrillTexts::typeName(i);
        QStringList modes;
        for (int i = 0; i < DrillModeCount; ++i)
            modes << DrillTexts::modeName(i);
        m_progress->setDrillNames(types, modes);
        // First the skill of the drill chosen in the main window.
        m_progress->setSkill(skillOf(static_cast<DrillType>(m_window.settings().drillType)));
        connect(m_progress, &ProgressWindow::skillChosen, this,
                [this](Skill skill) { fillSkill(skill); });
        connect(m_progress, &ProgressWindow::reviewRequested, this,
                &ProgressController::reviewRequested);
        connect(m_progress, &ProgressWindow::exportRequested, this,
                &ProgressController::chooseExportFile);
        connect(m_progress, &ProgressWindow::clearRequested, this,
                &ProgressController::confirmClear);
        connect(m_progress, &ProgressWindow::heatmapChanged, this, [this] { showHeatmap(); });
    }
    // Once made, the window is where the user left it, at its size.
    if (!m_placed) {
        m_placed = true;
        m_progress->setScale(m_window.uiScale());
        placeWindow();
    }
    refresh();
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

// The first time it opens the window goes beside the main window, or over
// it when neither side has room; closed and opened again, it comes back
// where the user left it.
void ProgressController::placeWindow() {
    const QScreen* screen = m_window.screen();
    const QRect available = screen ? screen->availableGeometry() : m_window.frameGeometry();
    // Grown with the main window, it still leaves some of the screen free.
    const QSize size = m_progress->size().boundedTo(available.size() * MostOfTheScreen);
    const QRect placed = WindowPlacement::beside(m_window.frameGeometry(), size, available);
    m_progress->resize(placed.size());
    m_progress->move(placed.topLeft());
}

// The store's notice in the user's language.
QString ProgressController::noticeText(const HistoryStore& store) {
    const QString file = QString::fromStdString(store.noticeFile());
    switch (store.notice()) {
    case HistoryStore::Notice::None:
        break;
    case HistoryStore::Notice::Off:
        return tr("History is off.");
    case HistoryStore::Notice::Unwritable:
        return tr("History is off: %1 cannot be written.").arg(file);
    case HistoryStore::Notice::Newer:
        return tr("History is off: %1 was written by a newer Kelvaro.").arg(file);
    case HistoryStore::Notice::MovedAside:
        return tr("The history was damaged; it was moved to %1 and a new one was started.")
            .arg(file);
    }
    return {};
}

void ProgressController::refresh() {
    if (!m_progress)
        return;
    HistoryStore& store = m_history.store();
    m_progress->setNotice(noticeText(store));
    m_progress->setSessions(store.sessions());
    // One read of the answers serves the trend and the chosen skill.
    const std::vector<AnswerRecord> answers = store.answers();
    m_progress->setTrend(dailyTrend(answers));
    showSkill(PracticeStats(answers, m_progress->skill()));
}

void ProgressController::fillSkill(Skill skill) {
    showSkill(PracticeStats(m_history.store().answers(skill)));
}

void ProgressController::setNameStyle(NoteNameStyle style) {
    if (style == m_nameStyle)
        return;
    m_nameStyle = style;
    if (m_progress && m_stats)
        showSkill(std::move(*m_stats));
}

QString ProgressController::positionNote(Position position) const {
    const TextList spellings = m_spellings.spellingsAt(position);
    if (spellings.empty())
        return {};
    return QString::fromStdString(pitchClassName(pitchClassOf(spellings.front()), m_nameStyle));
}

void ProgressController::showSkill(PracticeStats stats) {
    QStringList weakest;
    for (const Position p : stats.weakest(10)) {
        const PracticeStats::PositionRecord& r = *stats.at(p);
        weakest << tr("String %1, fret %2 (%3): %4 % right of %5, %L6 s")
                       .arg(p.string)
                       .arg(p.fret)
                       .arg(positionNote(p))
                       .arg(qRound(100.0 * r.correct / r.attempts))
                       .arg(r.attempts)
                       .arg(r.medianMs / 1000.0, 0, 'f', 1);
    }
    m_progress->setSkillSummary(stats.dueCount(QDateTime::currentMSecsSinceEpoch()), weakest);
    m_stats = std::move(stats);
    showHeatmap();
}

void ProgressController::showHeatmap() {
    FretboardView& board = *m_window.fretboard();
    if (!m_progress || !m_stats || !m_progress->heatmapShown() || m_drillRunning) {
        board.clearHeatmap();
        return;
    }
    const Heatmap::Measure measure = m_progress->heatmapMeasure();
    const QString what = measure == Heatmap::Measure::Accuracy ? tr("Accuracy") : tr("Answer time");
    board.setHeatmap(Heatmap(*m_stats, measure),
                     tr("%1 · %2").arg(what, ProgressWindow::skillName(m_progress->skill())));
}

void ProgressController::drillRunningChanged(bool running) {
    if (running == m_drillRunning)
        return;
    m_drillRunning = running;
    if (running)
        showHeatmap();
    else if (m_progress && (m_progress->isVisible() || m_progress->heatmapShown()))
        refresh(); // the drill's answers join what is shown; a hidden window refills on opening
}

bool ProgressController::exportTo(const QString& path, bool json) {
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto answers = m_history.store().answers();
    json ? writeJson(out, answers) : writeCsv(out, answers);
    out.flush();
    return static_cast<bool>(out);
}

void ProgressController::chooseExportFile(bool json) {
    auto* chooser = new QFileDialog(m_progress, json ? tr("Export the history as JSON")
                                                     : tr("Export the history as CSV"));
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setDefaultSuffix(json ? QStringLiteral("json") : QStringLiteral("csv"));
    chooser->selectFile(json ? QStringLiteral("kelvaro-history.json")
                             : QStringLiteral("kelvaro-history.csv"));
    connect(chooser, &QFileDialog::fileSelected, this, [this, json](const QString& path) {
        if (!exportTo(path, json) && m_progress)
            m_progress->setNotice(tr("The history could not be written to %1.").arg(path));
    });
    chooser->open();
}

void ProgressController::confirmClear() {
    auto* question = new QMessageBox(QMessageBox::Question, tr("Kelvaro Progress"),
                                     tr("Delete every recorded answer? This cannot be undone."),
                                     QMessageBox::Yes | QMessageBox::Cancel, m_progress);
    ProgramLook::applyTo(*question, m_window.uiScale());
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setDefaultButton(QMessageBox::Cancel);
    connect(question, &QMessageBox::finished, this, [this](int result) {
        if (result == QMessageBox::Yes)
            clearHistory();
    });
    question->open();
}

bool ProgressController::clearHistory() {
    const bool cleared = m_history.store().clear();
    refresh();
    return cleared;
}

} // namespace kelvaro
