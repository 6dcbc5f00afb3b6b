// The least a Qt Widgets program can be: one empty frameless window of the
// main window's size (802 x 502). scripts/bench starts it in turn with the
// program and shows the program's start-up time and memory as ratios to
// it. With --since=... it reports its first painted frame like
// kelvaro_startup_bench and ends; without, it stays until it is closed.
#include "FirstPaintWatch.h"
#include "StartClock.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const StartClock start = StartClock::take(argc, argv);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(802, 502);
    if (start.fromLauncher)
        new FirstPaintWatch(&window, start);
    window.show();
    return QApplication::exec();
}
