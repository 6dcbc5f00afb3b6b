#include "settings/TabFrame.h"

#include "views/ProgramLook.h"
#include "views/UiScale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTabBar>

#include <algorithm>

namespace kelvaro {

TabFrame::TabFrame(QWidget* parent) : QWidget(parent) {
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("preferencesTabBar"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->move(4, 0);
    applyTabPadding(1.0);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabFrame::showPage);
    // The tabs turn from the keyboard wherever the focus is in the window,
    // as in any tabbed dialog: Ctrl+Tab and Ctrl+Page Down to the next,
    // Ctrl+Shift+Tab and Ctrl+Page Up to the one before, round the ends.
    const auto turnOn = [this](const QKeySequence& keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { turnTab(step); });
    };
    turnOn(QKeySequence::NextChild, 1);
    turnOn(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    turnOn(QKeySequence::PreviousChild, -1);
    turnOn(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void TabFrame::turnTab(int step) {
    const int count = m_tabBar->count();
    if (count > 0)
        m_tabBar->setCurrentIndex((m_tabBar->currentIndex() + step + count) % count);
}

// Six tabs share the dialog's width in every language: a tab's text has
// less room on either side than the program's look gives a tab elsewhere.
// The tab bar's own sheet wins over the dialog's for this one rule.
void TabFrame::applyTabPadding(double scale) {
    m_tabBar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: %1px %2px; }")
                                .arg(UiScale::length(5, scale))
                                .arg(UiScale::length(TabSidePadding, scale)));
}

void TabFrame::setScale(double scale) {
    applyTabPadding(scale);
    m_header = UiScale::length(HeaderHeight, scale);
    m_tabBar->move(UiScale::length(4, scale), 0);
    fitTabBar();
    update();
}

void TabFrame::addTab(const QString& text, QWidget* page) {
    m_pages.push_back(page);
    m_tabBar->addTab(text);
    fitTabBar();
    // A page placed in the frame's own coordinates covers the header.
    m_tabBar->raise();
    showPage(m_tabBar->currentIndex());
}

// The bar spans the frame: a focused or chosen tab is drawn a little wider,
// and a bar only as wide as its tabs would then hide the last one behind
// scroll arrows.
void TabFrame::fitTabBar() {
    m_tabBar->resize(std::max(m_tabBar->sizeHint().width(), width() - 2 * m_tabBar->x()), m_header);
}

void TabFrame::resizeEvent(QResizeEvent*) {
    fitTabBar();
}

void TabFrame::showPage(int index) {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(static_cast<int>(i) == index);
}

void TabFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect page(0, m_header - 1, width() - 1, height() - m_header);
    p.fillRect(page, ProgramLook::surface());
    p.setPen(ProgramLook::line());
    p.drawRect(page);
}

void TabFrame::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelvaro
