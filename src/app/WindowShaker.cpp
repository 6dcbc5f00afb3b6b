#include "WindowShaker.h"

#include "RandomSource.h"

#include <QGuiApplication>
#include <QWidget>

#include <chrono>

namespace kelvaro {

void ShakeWindow(QWidget& window, RandomSource& random, const std::function<long long()>& now) {
    const QPoint start = window.pos();
    const long long t0 = now();
    while (now() - t0 < 200) {
        const int r = random.uniform(0, 19);
        const int dx = random.uniform(0, 19);
        const int dy = random.uniform(0, 19);
        window.move(r % 2 ? start + QPoint(dx, dy) : start - QPoint(dx, dy));
        QGuiApplication::sync(); // make each jump reach the screen
    }
    window.move(start);
    QGuiApplication::sync();
}

void ShakeWindow(QWidget& window, RandomSource& random) {
    ShakeWindow(window, random, [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    });
}

} // namespace kelvaro
