#include "TabFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

namespace kelvaro {

namespace {
constexpr int HeaderHeight = 24;
const QColor PageBorder(190, 194, 200);
} // namespace

TabFrame::TabFrame(const QString& tabText, QWidget* parent) : QWidget(parent) {
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("optionsTabBar"));
    m_tabBar->addTab(tabText);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->move(4, 0);
    m_tabBar->resize(m_tabBar->sizeHint().width(), HeaderHeight);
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
