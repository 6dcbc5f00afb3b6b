/*
 * Paints a black surface and turns left presses on it into signals carrying global coordinates;
 * the receiver does the actual moving or resizing of the window.
 */
#include "app/ClientSurface.h"

#include <QMouseEvent>

namespace kelvaro {

ClientSurface::ClientSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("clientArea"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // Without tracking, Qt sends move events only while a button is down, and the corner cursor
    // would not follow a hovering pointer.
    setMouseTracking(true);
}

bool ClientSurface::inResizeStrip(QPoint pos) const {
    // Either edge is enough: at width 800, x 779 can still move while x 780 resizes at whatever
    // height.
    return !(pos.x() < width() - EdgeStrip && pos.y() < height() - EdgeStrip);
}

bool ClientSurface::inCornerSquare(QPoint pos) const {
    return pos.x() > width() - EdgeStrip && pos.y() > height() - EdgeStrip;
}

void ClientSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (inResizeStrip(event->position().toPoint()))
        Q_EMIT resizePressed(global);
    else
        Q_EMIT movePressed(global);
}

void ClientSurface::mouseMoveEvent(QMouseEvent* event) {
    if (inCornerSquare(event->position().toPoint()))
        setCursor(Qt::SizeFDiagCursor);
    else
        unsetCursor();
}

void ClientSurface::resizeEvent(QResizeEvent*) {
    Q_EMIT resized(size());
}

} // namespace kelvaro
