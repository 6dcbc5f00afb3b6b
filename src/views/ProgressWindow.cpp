/*
 * Builds the progress window once, in its constructor; after that the setters fill its controls,
 * and what the user does leaves as signals. It reads no history itself: figures come in through
 * setSessions, setTrend and setSkillSummary, and a choice such as another skill goes out for the
 * owner to answer. setDrillNames has to come before the sessions, because the names are written
 * into the cells when rows are added. setLoading and setSkillSummary write the same due label,
 * review button and weakest list, so the later call decides what these show.
 */
#include "views/ProgressWindow.h"

#include "model/DrillChoice.h"
#include "views/ProgramLook.h"
#include "views/TrendChart.h"
#include "views/UiScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelvaro {

namespace {
// The skills in the words of the drills that train them.
const char* const SkillNames[SkillCount] = {
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Name note: position to name"),
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Show note: staff to position"),
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Write note: position to staff"),
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Flash: note to position"),
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Visualize: name from memory"),
    QT_TRANSLATE_NOOP("kelvaro::ProgressWindow", "Hear note: sound to position"),
};

constexpr int SizedRows = 60;
// A design size at scale 1.0, the value m_scale starts with: the constructor uses it as it is, and
// setScale multiplies it afresh instead of growing the current size.
constexpr QSize DesignSize{760, 620};
constexpr int WeakestHeight = 120;

// With the decimal separator of the user's language.
QString seconds(int ms) {
    // Dividing by 1000.0 keeps the fraction: 2345 ms becomes 2.345 and shows as 2.3 with its one
    // decimal.
    return QCoreApplication::translate("kelvaro::ProgressWindow", "%L1 s")
        .arg(ms / 1000.0, 0, 'f', 1);
}
} // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("progressWindow"));
    setWindowTitle(tr("Kelvaro Progress"));
    resize(DesignSize);
    // Escape closes it, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("historyNotice"));
    m_notice->setWordWrap(true);
    m_notice->hide();

    m_chart = new TrendChart(this);
    // Hidden while the first figures load, keeping its place.
    QSizePolicy chartPolicy = m_chart->sizePolicy();
    chartPolicy.setRetainSizeWhenHidden(true);
    m_chart->setSizePolicy(chartPolicy);

    // The figures of the positions are of one instrument; the drills and
    // the days above are of every instrument played.
    m_instrument = new QLabel(this);
    m_instrument->setObjectName(QStringLiteral("progressInstrument"));
    m_instrument->setWordWrap(true);

    m_skill = new QComboBox(this);
    m_skill->setAccessibleName(tr("Skill"));
    // skill() casts the list's index back to the enum, so the items must stay in the order of
    // SkillNames, unsorted and with no other entry among them.
    for (const char* name : SkillNames)
        m_skill->addItem(tr(name));
    m_due = new QLabel(this);
    m_review = new QPushButton(tr("Review due positions"), this);
    m_weakest = new QListWidget(this);
    m_weakest->setAccessibleName(tr("Weakest positions"));
    m_weakest->setMaximumHeight(WeakestHeight);
    m_heatmap = new QCheckBox(tr("&Heatmap on the fretboard"), this);
    m_heatmap->setToolTip(tr("Colours each position by this skill's figures while no drill runs."));
    m_measure = new QComboBox(this);
    m_measure->setAccessibleName(tr("Heatmap measure"));
    // heatmapMeasure() tells the two apart by index: 1 is the answer time, and anything else reads
    // as accuracy.
    m_measure->addItem(tr("Accuracy"));
    m_measure->addItem(tr("Answer time"));
    // The heatmap starts unticked, so the measure has nothing to act on until heatmapChosen
    // enables it.
    m_measure->setEnabled(false);

    auto* skillBox = new QGroupBox(tr("Skill"), this);
    // The controls were made as children of the window; adding them to this grid makes them
    // children of the box, which then deletes them.
    auto* skillGrid = new QGridLayout(skillBox);
    skillGrid->addWidget(m_instrument, 0, 0, 1, 2);
    skillGrid->addWidget(m_skill, 1, 0, 1, 2);
    skillGrid->addWidget(m_due, 2, 0);
    skillGrid->addWidget(m_review, 2, 1);
    skillGrid->addWidget(new QLabel(tr("Weakest positions"), skillBox), 3, 0, 1, 2);
    skillGrid->addWidget(m_weakest, 4, 0, 1, 2);
    skillGrid->addWidget(m_heatmap, 5, 0);
    skillGrid->addWidget(m_measure, 5, 1);

    // The eight columns match, by position, the cells appendSessions builds; a column added here
    // needs its cell there.
    m_sessions = new QTableWidget(0, 8, this);
    m_sessions->setAccessibleName(tr("Drills"));
    m_sessions->setHorizontalHeaderLabels({tr("Date"), tr("Drill type"), tr("Mode"),
                                           tr("Questions"), tr("Correct"), tr("Success rate"),
                                           tr("Median time"), tr("Weak spots")});
    m_sessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sessions->verticalHeader()->hide();
    m_sessions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the room the others leave, so the table ends
    // at its last heading.
    m_sessions->horizontalHeader()->setStretchLastSection(true);
    // A long history would have every row measured at each layout; the
    // newest drills, at the top, are enough to size the columns.
    m_sessions->horizontalHeader()->setResizeContentsPrecision(SizedRows);

    m_csv = new QPushButton(tr("Export CSV…"), this);
    m_json = new QPushButton(tr("Export JSON…"), this);
    m_clear = new QPushButton(tr("Delete all history…"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_csv);
    buttons->addWidget(m_json);
    buttons->addStretch();
    buttons->addWidget(m_clear);

    auto* top = new QHBoxLayout;
    top->addWidget(m_chart, 3);
    top->addWidget(skillBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addLayout(top);
    layout->addWidget(m_sessions, 1);
    layout->addLayout(buttons);
    ProgramLook::applyTo(*this);

    // Connected once the lists are filled: adding the first item to an empty combo box already
    // moves its index from -1 to 0 and would run these handlers.
    connect(m_skill, &QComboBox::currentIndexChanged, this,
            [this] { Q_EMIT skillChosen(skill()); });
    // Shared by the box and the measure list, so each change reports the whole state and a
    // receiver need not remember the other half.
    const auto heatmapChosen = [this] {
        m_measure->setEnabled(heatmapShown());
        Q_EMIT heatmapChanged(heatmapShown(), heatmapMeasure());
    };
    connect(m_heatmap, &QCheckBox::toggled, this, heatmapChosen);
    connect(m_measure, &QComboBox::currentIndexChanged, this, heatmapChosen);
    connect(m_review, &QPushButton::clicked, this, [this] { Q_EMIT reviewRequested(skill()); });
    connect(m_csv, &QPushButton::clicked, this, [this] { Q_EMIT exportRequested(false); });
    connect(m_json, &QPushButton::clicked, this, [this] { Q_EMIT exportRequested(true); });
    connect(m_clear, &QPushButton::clicked, this, [this] { Q_EMIT clearRequested(); });
    // A long history is listed a page at a time, the next when the list's end shows.
    connect(m_sessions->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Clearing a scrolled table takes its bar to value 0 and maximum 0, which are equal; the
        // test for a value above 0 keeps that from asking for more drills.
        if (value > 0 && value == m_sessions->verticalScrollBar()->maximum())
            Q_EMIT moreSessionsWanted();
    });
}

void ProgressWindow::setScale(double scale) {
    // A repeated scale stops here, so a size the user has given the window survives; a new scale
    // replaces that size with the scaled design size.
    if (scale == m_scale)
        return;
    m_scale = scale;
    ProgramLook::applyTo(*this, scale);
    m_weakest->setMaximumHeight(UiScale::length(WeakestHeight, scale));
    m_chart->setScale(scale);
    resize(UiScale::size(DesignSize, scale));
}

Skill ProgressWindow::skill() const {
    // The index is -1 when nothing is selected; the first skill stands in for it, so no negative
    // value is cast to Skill.
    return static_cast<Skill>(std::max(0, m_skill->currentIndex()));
}

void ProgressWindow::setSkill(Skill skill) {
    // A change made here emits skillChosen just as the user's pick does; setting the skill already
    // chosen emits nothing.
    m_skill->setCurrentIndex(static_cast<int>(skill));
}

QString ProgressWindow::skillName(Skill skill) {
    const auto index = static_cast<std::size_t>(skill);
    // A negative value turns into a huge index in the cast to size_t, so this one test covers both
    // ends of the table.
    return index < std::size(SkillNames) ? tr(SkillNames[index]) : QString();
}

bool ProgressWindow::heatmapShown() const {
    return m_heatmap->isChecked();
}

Heatmap::Measure ProgressWindow::heatmapMeasure() const {
    return m_measure->currentIndex() == 1 ? Heatmap::Measure::ResponseTime
                                          : Heatmap::Measure::Accuracy;
}

void ProgressWindow::setDrillNames(const QStringList& types, const QStringList& modes) {
    m_typeNames = types;
    m_modeNames = modes;
}

void ProgressWindow::setInstrumentName(const QString& name) {
    m_instrument->setText(tr("Instrument: %1").arg(name));
    m_instrument->setAccessibleName(m_instrument->text());
}

void ProgressWindow::setNotice(const QString& notice) {
    m_notice->setText(notice);
    // A hidden label takes no room in the layout, so an empty notice leaves no gap above the
    // chart.
    m_notice->setVisible(!notice.isEmpty());
}

void ProgressWindow::setSessions(const std::vector<SessionSummary>& sessions) {
    // Dropping the rows deletes their items and makes appendSessions start again at row 0.
    m_sessions->setRowCount(0);
    appendSessions(sessions);
}

void ProgressWindow::appendSessions(const std::vector<SessionSummary>& sessions) {
    // New rows go below the old: with 60 listed and 40 more given, first is 60 and rows 60 to 99
    // are filled.
    const int first = m_sessions->rowCount();
    m_sessions->setRowCount(first + static_cast<int>(sessions.size()));
    // An index without a name shows as its number: with 5 names, index 7 reads "7".
    const auto name = [](const QStringList& names, int index) {
        return index >= 0 && index < names.size() ? names[index] : QString::number(index);
    };
    for (int row = 0; row < static_cast<int>(sessions.size()); ++row) {
        const SessionSummary& s = sessions[static_cast<std::size_t>(row)];
        // The test keeps out a division by zero, and 100.0 makes the division a floating-point
        // one: 17 correct of 23 is 73.9, shown as 74 %.
        const QString rate =
            s.questions ? QStringLiteral("%1 %").arg(qRound(100.0 * s.correct / s.questions))
                        : QStringLiteral("–");
        // A counted drill with fewer answers than it had questions was
        // stopped; its mode's name would give the length it never had.
        const bool known = s.drillMode >= 0 && s.drillMode < DrillModeCount;
        // For an unknown mode entry 0 only gives the reference something valid to refer to;
        // stopped is then false and nothing of that entry is shown.
        const DrillMode& mode = DrillModes[static_cast<std::size_t>(known ? s.drillMode : 0)];
        // In an untimed mode of 20 questions, 12 answers read "stopped after 12 of 20", while 20
        // give the mode's name. A timed mode keeps its name whatever the count.
        const bool stopped = known && !mode.timed && s.questions < mode.questions;
        const QString modeCell =
            stopped ? tr("stopped after %1 of %2").arg(s.questions).arg(mode.questions)
                    : name(m_modeNames, s.drillMode);
        // fromMSecsSinceEpoch gives local time, so the stored UTC instant appears in the user's
        // time zone.
        const QStringList cells = {QDateTime::fromMSecsSinceEpoch(s.startedUtcMs)
                                       .toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                                   name(m_typeNames, s.drillType),
                                   modeCell,
                                   QString::number(s.questions),
                                   QString::number(s.correct),
                                   rate,
                                   s.questions ? seconds(s.medianResponseMs) : QStringLiteral("–"),
                                   s.adaptive ? tr("yes") : tr("no")};
        for (int column = 0; column < cells.size(); ++column)
            m_sessions->setItem(first + row, column, new QTableWidgetItem(cells[column]));
    }
}

void ProgressWindow::setTrend(const std::vector<DayPoint>& trend) {
    m_chart->setTrend(trend);
}

void ProgressWindow::setLoading(bool loading) {
    m_loading = loading;
    // Rather than say there are no answers yet while they load.
    m_chart->setVisible(!loading || !m_chart->trend().empty());
    // The end of loading leaves the texts and the disabled button as they are; setSkillSummary
    // replaces them with figures.
    if (!loading)
        return;
    m_due->setText(tr("Loading the history…"));
    m_review->setEnabled(false);
    m_weakest->clear();
    m_weakest->addItem(tr("Loading the history…"));
}

void ProgressWindow::setSkillSummary(int dueCount, const QStringList& weakest) {
    m_loading = false;
    // One is a sentence of its own in English; a translation picks its
    // plural form for the other counts.
    m_due->setText(dueCount == 1 ? tr("1 position due for review")
                                 : tr("%n positions due for review", nullptr, dueCount));
    m_review->setEnabled(dueCount > 0);
    m_weakest->clear();
    // The placeholder is an ordinary item, so the list counts 1 and not 0 when there are no
    // weakest positions.
    if (weakest.isEmpty())
        m_weakest->addItem(tr("No answers for this skill yet."));
    else
        m_weakest->addItems(weakest);
}

} // namespace kelvaro
