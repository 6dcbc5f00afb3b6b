// Window chrome of the main window: the fretboard layout on every resize,
// moving and resizing the borderless window, maximising and the shake.
#include "MainWindow.h"

#include "BitmapView.h"
#include "ClientSurface.h"
#include "FretboardView.h"
#include "PictureButton.h"
#include "ProgramInfo.h"
#include "StatisticsPanel.h"
#include "TitleBar.h"
#include "WindowMover.h"
#include "WindowShaker.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWindow>

namespace kelvaro {

namespace {
// Height over width. A client area 800 wide gets a fretboard 500 high, and one 1000 wide gets 625.
constexpr double FretboardProportion = 0.625; // 500 / 800
constexpr int StartLeft = 3;
// The button's centre as a share of the client height: (463 + 17.5) / 500 = 0.961.
constexpr double StartCentreFraction = (463 + 35 / 2.0) / 500.0;
} // namespace

void MainWindow::connectChrome() {
    connect(m_client, &ClientSurface::resized, this, [this] { FormResize(); });
    connect(m_client, &ClientSurface::movePressed, this,
            [this](QPoint global) { startWindowMove(m_client, global); });
    connect(m_client, &ClientSurface::resizePressed, this,
            [this](QPoint global) { startWindowResize(m_client, global); });
    connect(m_titleBar, &TitleBar::movePressed, this,
            [this](QPoint global) { startWindowMove(m_titleBar, global); });
    connect(m_titleBar, &TitleBar::maximiseToggled, this, &MainWindow::toggleMaximise);
    connect(m_titleBar, &TitleBar::closeClicked, this, &QWidget::close);
    connect(m_titleBar, &TitleBar::linkClicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(ProgramInfo::WebAddress))); });
    // The press arrives in the grip's own coordinates, while startWindowResize takes a global
    // point, hence the mapping.
    connect(m_grip, &PictureButton::pressed, this, [this](Qt::MouseButton, QPoint pos) {
        startWindowResize(m_grip, m_grip->mapToGlobal(pos));
    });
    // The signal carries no position, so the cursor's current one stands in for it.
    connect(m_fretboard, &FretboardView::emptyPressed, this,
            [this] { startWindowMove(m_fretboard, QCursor::pos()); });
    // Moves the panel, not the window, and skips startWindowMove, so its check for a maximised
    // window does not apply here.
    connect(m_statistics, &StatisticsPanel::dragPressed, this, [this](QPoint global) {
        WindowMover::start(m_statistics, m_statistics->dragHandle(), global,
                           WindowMover::Mode::Move);
    });
    connect(m_prompt, &BitmapView::pressed, this, [this](Qt::MouseButton, QPoint pos) {
        WindowMover::start(m_prompt, m_prompt, m_prompt->mapToGlobal(pos), WindowMover::Mode::Move);
    });
}

// Lays the fretboard at full width in the 8:5 proportion on the bottom edge;
// on a wide, low window its top lies under the title bar.
void MainWindow::FormResize() {
    const int clientWidth = m_client->width();
    const int clientHeight = m_client->height();
    // The cast drops the fraction. In a client area of 1000 by 500, h is 625 and the fretboard's
    // top is at -125.
    const int h = static_cast<int>(clientWidth * FretboardProportion);
    m_fretboard->setGeometry(0, clientHeight - h, clientWidth, h);
    // Must follow setGeometry, because it reads the fretboard's new height.
    m_fretboard->ScaleFretRects(clientWidth, m_fretboard->height());
    // The grip sits in its parent's corner: the fretboard, or the client
    // area while the fretboard is hidden.
    const QWidget* gripParent = m_grip->parentWidget();
    // The fretboard needs its new size by now: when it is the parent, the grip is placed from that
    // size.
    m_grip->move(gripParent->width() - 20, gripParent->height() - 14);
    m_titleBar->setGeometry(0, 0, clientWidth, TitleBar::Height);
    placeStartButton();
    update();
}

void MainWindow::placeStartButton() {
    const int clientWidth = m_client->width();
    const int clientHeight = m_client->height();
    const QSize size = m_startButton->size();
    // Right-anchored, the button keeps the gaps to the right and bottom edges that
    // anchorStartButtonRight recorded, whatever the client size.
    if (m_startAnchoredRight) {
        m_startButton->move(clientWidth - m_startRightDistance - size.width(),
                            clientHeight - m_startBottomDistance - size.height());
        return;
    }
    // A button 35 high in a client area 500 high gets top 480.5 - 17.5 = 463.
    const int top = static_cast<int>(clientHeight * StartCentreFraction - size.height() / 2.0);
    m_startButton->move(StartLeft, top);
}

void MainWindow::anchorStartButtonRight() {
    const int left = width() - m_startButton->width() - 10;
    m_startButton->move(left, m_startButton->y());
    m_startAnchoredRight = true;
    // QRect::right() is left + width - 1, so the extra 1 yields the true gap. With the window 802
    // wide, the client 800 and the button 35, left is 757, right() is 791 and the gap 8;
    // placeStartButton then gets 800 - 8 - 35 = 757 again.
    m_startRightDistance = m_client->width() - m_startButton->geometry().right() - 1;
    m_startBottomDistance = m_client->height() - m_startButton->geometry().bottom() - 1;
}

void MainWindow::anchorStartButtonLeft() {
    // Cleared first, or placeStartButton would take its right-anchored branch.
    m_startAnchoredRight = false;
    placeStartButton();
}

// Asks Qt rather than m_maximiseTag, so a window maximised by other means than toggleMaximise is
// recognised too.
bool MainWindow::isWindowMaximised() const {
    return windowState() & Qt::WindowMaximized;
}

void MainWindow::startWindowMove(QWidget* source, QPoint globalPos) {
    if (!isWindowMaximised())
        WindowMover::start(this, source, globalPos, WindowMover::Mode::Move);
}

void MainWindow::startWindowResize(QWidget* source, QPoint globalPos) {
    if (!isWindowMaximised())
        WindowMover::start(this, source, globalPos, WindowMover::Mode::ResizeBottomRight);
}

void MainWindow::toggleMaximise() {
    if (m_maximiseTag == 0) {
        m_maximiseTag = 1;
        showMaximized();
    } else {
        m_maximiseTag = 0;
        showNormal();
    }
}

void MainWindow::ShakeWindow() {
    // The namespace must be spelled out: inside the class, the plain name finds this member, which
    // takes no arguments.
    kelvaro::ShakeWindow(*this, *m_random);
}

} // namespace kelvaro
