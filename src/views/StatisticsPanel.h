#pragma once

#include "drill/DrillView.h"

#include <QWidget>

#include <array>

namespace kelvaro {

class PredrawnLabel;
class VerdictBanner;

// The statistics panel: five lines of counts, the verdict banner and a
// transparent handle over them by which the user drags the panel.
class StatisticsPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);

    // How far right of the panel's edge its lines start, in design pixels.
    static constexpr int LineIndent = 8;

    void setLine(StatisticsLine line, const QString& text);
    QString lineText(StatisticsLine line) const;
    // The label showing a line; null for no line.
    PredrawnLabel* label(StatisticsLine line) const;
    VerdictBanner* banner() const { return m_banner; }
    QWidget* dragHandle() const { return m_handle; }
    // The panel and its lines and banner at a UI scale (see UiScale).
    void setScale(double scale);
    double scale() const { return m_scale; }

Q_SIGNALS:
    // A press on the handle, where the pointer was on the screen.
    void dragPressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<PredrawnLabel*, 5> m_lines{};
    VerdictBanner* m_banner = nullptr;
    QWidget* m_handle = nullptr;
    double m_scale = 1.0;
};

} // namespace kelvaro
