#include "TabFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace kelvaro {

namespace {
const QColor PageBorder(190, 194, 200);
} // namespace

TabFrame::TabFrame(QWidget* parent) : QWidget(parent) {
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("preferencesTabBar"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->move(4, 0);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabFrame::showPage);
}

void TabFrame::addTab(const QString& text, QWidget* page) {
    m_pages.push_back(page);
    m_tabBar->addTab(text);
    m_tabBar->resize(m_tabBar->sizeHint().width(), HeaderHeight);
    // A page placed in the frame's own coordinates covers the header.
    m_tabBar->raise();
    showPage(m_tabBar->currentIndex());
}

void TabFrame::showPage(int index) {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(static_cast<int>(i) == index);
}

void TabFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect page(0, HeaderHeight - 1, width() - 1, height() - HeaderHeight);
    p.fillRect(page, Qt::white);
    p.setPen(PageBorder);
    p.drawRect(page);
}

void TabFrame::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace kelvaro
