#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kelvaro {

class RandomSource;

// Shakes a window after a wrong answer: for a given time it jumps up to 19
// pixels around its place on a timer, then stands exactly where it was. It
// never blocks or dispatches events, so a stop, the end of a drill or a
// close can cut it short at any moment, which puts the window back at once.
class WindowShaker : public QObject {
    Q_OBJECT
public:
    static constexpr int JumpInterval = 20; // ms between jumps

    WindowShaker(QWidget& window, RandomSource& random, QObject* parent = nullptr);

    void start(int milliseconds);
    void stop();
    bool isShaking() const { return m_timer.isActive(); }

Q_SIGNALS:
    void started();
    void stopped(); // cut short or over, the window back at its place

private:
    void jump();

    QPointer<QWidget> m_window;
    RandomSource& m_random;
    QTimer m_timer;
    QPoint m_home;
    int m_jumpsLeft = 0;
};

} // namespace kelvaro
