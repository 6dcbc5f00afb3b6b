#pragma once

#include <QDialog>
#include <QRect>

#include <array>
#include <vector>

class QLabel;

namespace kelvaro {

class FlowedLabel;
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

    // The dialog at the main window's UI scale: OuterWidth x OuterHeight
    // times the scale, its pictures and texts with it.
    void setScale(double scale);
    double scale() const { return m_scale; }

    void setBriefing(const QString& mode, const QString& type, const QString& description);
    // The statistics panel's lines as it shows them ("correct answers: 3").
    // details: lines shown below "Drill over!" (the median time, the misses).
    void setSummary(const QString& correct, const QString& wrong, const QString& successRate,
                    const QStringList& details = {});

    QLabel* infoLine(int index) const; // 0..2
    QLabel* message() const;
    QLabel* okArea() const { return m_okArea; }
    QLabel* picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    QRect scaled(const QRect& design) const;
    void centreOnMainWindow();
    void showLines(const std::array<QString, 3>& lines, const QString& message, bool boldMessage);
    // Whether the summary's message could be shown from pictures.
    bool showPredrawnMessage(const QString& heading, const QStringList& details);

    double m_scale = 1.0;
    double m_artScale = 0; // the scale the pictures were read at
    int m_grown = 0;       // design pixels the window grew by for a long message
    QWidget* m_client = nullptr;
    QLabel* m_name = nullptr;
    std::array<PredrawnLabel*, 3> m_lines{};
    QLabel* m_picture = nullptr;
    FlowedLabel* m_message = nullptr;
    QLabel* m_okArea = nullptr;
    QWidget* m_panel = nullptr;
    // The summary's message drawn from pictures, a label a line; hidden
    // while the flowed message shows.
    std::vector<PredrawnLabel*> m_predrawn;
    std::vector<QRect> m_predrawnPlaces; // in design pixels
    int m_closingKey = 0;                // a key that closes the dialog, pressed while it shows
};

} // namespace kelvaro
