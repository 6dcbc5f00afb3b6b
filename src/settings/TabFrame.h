#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

namespace kelvaro {

// A tab control whose pages are placed in the control's own coordinates,
// tab header included, and share its white page; the control shows the
// page of the chosen tab. Presses on a page stay on it, so only the
// dialog's margin drags the dialog.
class TabFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int HeaderHeight = 24;
    static constexpr int TabSidePadding = 5;

    explicit TabFrame(QWidget* parent = nullptr);

    // The header HeaderHeight times the UI scale; the tabs' text follows the
    // window's font.
    void setScale(double scale);

    QTabBar* tabBar() const { return m_tabBar; }
    // Adds a tab for page, a child of this frame that the caller has placed.
    void addTab(const QString& text, QWidget* page);
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showPage(int index);
    void turnTab(int step);
    void fitTabBar();
    void applyTabPadding(double scale);

    QTabBar* m_tabBar = nullptr;
    std::vector<QWidget*> m_pages;
    int m_header = HeaderHeight;
};

} // namespace kelvaro
