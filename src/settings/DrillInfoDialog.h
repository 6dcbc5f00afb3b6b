#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QLabel;

namespace kelvaro {

class PredrawnLabel;

// The small borderless picture window around a drill: before it, a
// briefing (the drill mode, type and description); after it, a summary
// (the score lines and "Drill over!"). The caller fills it and opens it
// with open(); a click on the "OK" of its picture accepts it, and it shows
// centred on the main window.
class DrillInfoDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int OuterWidth = 321;
    static constexpr int OuterHeight = 209;

    explicit DrillInfoDialog(QWidget* mainWindow);

    void setBriefing(const QString& mode, const QString& type, const QString& description);
    // The statistics panel's lines as it shows them ("correct answers: 3").
    // details: lines shown below "Drill over!" (the median time, the misses).
    void setSummary(const QString& correct, const QString& wrong, const QString& successRate,
                    const QStringList& details = {});

    QLabel* infoLine(int index) const {
        return m_lines.at(static_cast<std::size_t>(index));
    } // 0..2
    QLabel* message() const { return m_message; }
    QLabel* okArea() const { return m_okArea; }
    QLabel* picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreOnMainWindow();
    void showLines(const std::array<QString, 3>& lines, const QString& message, bool boldMessage);
    // Whether the summary's message could be shown from pictures.
    bool showPredrawnMessage(const QString& heading, const QStringList& details);

    std::array<QLabel*, 3> m_lines{};
    QLabel* m_picture = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_okArea = nullptr;
    QWidget* m_panel = nullptr;
    // The summary's message drawn from pictures, a label a line; hidden
    // while the flowed message shows.
    std::vector<PredrawnLabel*> m_predrawn;
    int m_closingKey = 0; // a key that closes the dialog, pressed while it shows
};

} // namespace kelvaro
