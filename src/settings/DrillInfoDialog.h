#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace kelvaro {

class PreferenceSource;

// The drill info dialog: a small borderless picture window shown modally
// before a drill (Tag 0: the drill mode, type and description from the
// preferences) and after one (Tag 1: the main window's score lines and
// "Drill over!"). Created once, hidden between uses; a click on the "OK" of
// its picture closes it.
class DrillInfoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int OuterWidth = 321;
    static constexpr int OuterHeight = 209;

    explicit DrillInfoDialog(QWidget* mainWindow);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Where the texts come from; both are read each time the dialog shows.
    void setPreferenceSource(const PreferenceSource* preferences) { m_preferences = preferences; }
    void setScoreLabels(const QLabel* correct, const QLabel* wrong, const QLabel* successRate);

    QLabel* infoLine(int index) const { return m_lines.at(static_cast<size_t>(index)); } // 0..2
    QLabel* message() const { return m_message; }
    QLabel* okArea() const { return m_okArea; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void centreOnMainWindow();
    void fillBeforeDrill();
    void fillAfterDrill();

    int m_tag = 0;
    const PreferenceSource* m_preferences = nullptr;
    std::array<const QLabel*, 3> m_scoreLabels{};
    std::array<QLabel*, 3> m_lines{};
    QLabel* m_message = nullptr;
    QLabel* m_okArea = nullptr;
};

} // namespace kelvaro
