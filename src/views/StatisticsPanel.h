#pragma once

#include <QWidget>

#include <array>

class QLabel;

namespace kelvaro {

class BitmapView;

// The statistics panel: five lines of counts, the verdict banner and a
// transparent handle over them by which the user drags the panel.
class StatisticsPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);

    // Line 0..4: questions, correct, wrong, success rate, time.
    QLabel* line(int index) const { return m_lines.at(static_cast<size_t>(index)); }
    BitmapView* banner() const { return m_banner; }
    QWidget* dragHandle() const { return m_handle; }

Q_SIGNALS:
    void dragPressed(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 5> m_lines{};
    BitmapView* m_banner = nullptr;
    QWidget* m_handle = nullptr;
};

} // namespace kelvaro
