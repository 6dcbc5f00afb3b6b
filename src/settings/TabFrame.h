#pragma once

#include <QWidget>

class QTabBar;

namespace kelvaro {

// A tab control with one page whose children are placed in the control's
// own coordinates, tab header included. Presses on the page stay on it, so
// only the dialog's margin drags the dialog.
class TabFrame : public QWidget {
    Q_OBJECT
public:
    TabFrame(const QString& tabText, QWidget* parent = nullptr);

    QTabBar* tabBar() const { return m_tabBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTabBar* m_tabBar = nullptr;
};

} // namespace kelvaro
