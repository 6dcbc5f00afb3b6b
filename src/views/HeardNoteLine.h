#pragma once

#include <QLabel>
#include <QPointer>

namespace kelvaro {

// The small line under a panel (the statistics) that tells what the
// microphone makes of the playing while a drill listens. It stands under
// the panel wherever the panel goes, dragged or scaled with the window,
// in the panel's font at the same scale, and shows only while listening.
class HeardNoteLine : public QLabel {
    Q_OBJECT
public:
    // The gap between the panel's bottom and the line, in design pixels.
    static constexpr int Gap = 4;
    static constexpr int FontPixels = 10;

    // under: the panel the line stands under, a sibling in the same parent;
    // indent: how far right of the panel's edge the line starts, in design
    // pixels, in line with the panel's own text.
    HeardNoteLine(QWidget* under, int indent, QWidget* parent);

    void setListening(bool listening);
    bool isListening() const { return m_listening; }
    // The text shown while listening; kept, but not shown, otherwise.
    void showHeard(const QString& text);
    void setScale(double scale);
    double scale() const { return m_scale; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_under;
    int m_indent = 0;
    bool m_listening = false;
    double m_scale = 1.0;
};

} // namespace kelvaro
