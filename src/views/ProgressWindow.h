#pragma once

#include "history/AnswerRecord.h"
#include "history/DailyTrend.h"
#include "history/Heatmap.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kelvaro {

class TrendChart;

// "Kelvaro Progress": the drills so far, accuracy and speed over days, the
// weakest positions and the positions due for review of one skill, the
// switch for that skill's heatmap on the fretboard, export and deletion. It shows what it is given
// and reports what the user asks for; the progress controller does the rest.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // The window at the main window's UI scale: its fonts, the room in its
    // controls and its first size that many times their design values.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // The names the lists use, by drill-type and drill-mode index.
    void setDrillNames(const QStringList& types, const QStringList& modes);
    // The instrument whose positions the skill's figures are of, named.
    void setInstrumentName(const QString& name);
    // One line about the history itself (moved aside, off); empty for none.
    void setNotice(const QString& notice);
    void setSessions(const std::vector<SessionSummary>& sessions);
    // Older drills, after those listed.
    void appendSessions(const std::vector<SessionSummary>& sessions);
    void setTrend(const std::vector<DayPoint>& trend);
    // While the history is read: the skill's figures say so and the review
    // waits; the setters below end it.
    void setLoading(bool loading);
    bool loading() const { return m_loading; }
    // The chosen skill's due count and weakest positions, weakest first.
    void setSkillSummary(int dueCount, const QStringList& weakest);
    Skill skill() const;
    void setSkill(Skill skill);
    // The skill's name as the skill list shows it.
    static QString skillName(Skill skill);
    bool heatmapShown() const;
    Heatmap::Measure heatmapMeasure() const;

    // For tests.
    QLabel* notice() const { return m_notice; }
    QLabel* instrumentLabel() const { return m_instrument; }
    QTableWidget* sessionTable() const { return m_sessions; }
    TrendChart* trendChart() const { return m_chart; }
    QComboBox* skillList() const { return m_skill; }
    QLabel* dueLabel() const { return m_due; }
    QListWidget* weakestList() const { return m_weakest; }
    QPushButton* reviewButton() const { return m_review; }
    QCheckBox* heatmapBox() const { return m_heatmap; }
    QComboBox* measureList() const { return m_measure; }
    QPushButton* csvButton() const { return m_csv; }
    QPushButton* jsonButton() const { return m_json; }
    QPushButton* clearButton() const { return m_clear; }

Q_SIGNALS:
    void skillChosen(kelvaro::Skill skill);
    void reviewRequested(kelvaro::Skill skill);
    // The heatmap switched on or off, or shown by another measure.
    void heatmapChanged(bool shown, kelvaro::Heatmap::Measure measure);
    void exportRequested(bool json);
    void clearRequested();
    // The list of drills was scrolled to its end: older ones, if any.
    void moreSessionsWanted();

private:
    double m_scale = 1.0;
    QStringList m_typeNames;
    QStringList m_modeNames;
    QLabel* m_notice = nullptr;
    QLabel* m_instrument = nullptr;
    TrendChart* m_chart = nullptr;
    QComboBox* m_skill = nullptr;
    QLabel* m_due = nullptr;
    QListWidget* m_weakest = nullptr;
    QPushButton* m_review = nullptr;
    QCheckBox* m_heatmap = nullptr;
    QComboBox* m_measure = nullptr;
    QTableWidget* m_sessions = nullptr;
    QPushButton* m_csv = nullptr;
    QPushButton* m_json = nullptr;
    QPushButton* m_clear = nullptr;
    bool m_loading = false;
};

} // namespace kelvaro
