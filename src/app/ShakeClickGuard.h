#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMouseEvent;
class QWidget;

namespace kelvaro {

class WindowShaker;

// While the window shakes after a wrong answer it stands somewhere else
// every 20 ms, and a click aimed at a button lands on the title bar or
// beside the window. For the length of the shake the pointer is grabbed,
// so every press comes here wherever it lands: it ends the shake, which
// puts the window back, and is then handed, with the moves and the release
// that follow it, to the widget under the pointer with the window at its
// place, so it acts as any click there would: Stop stops, close closes.
class ShakeClickGuard : public QObject {
    Q_OBJECT
public:
    ShakeClickGuard(QWidget& window, WindowShaker& shaker);
    ~ShakeClickGuard() override;

    bool isGrabbing() const { return m_grabbing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void grab();
    void release();
    void pressDuringShake(const QMouseEvent& press);
    void forward(const QMouseEvent& event);

    QWidget& m_window;
    WindowShaker& m_shaker;
    QTimer m_watch; // waits during a shake for the buttons to be up, then grabs
    bool m_grabbing = false;
    // The widget a press during the shake went to; it gets the rest of the
    // click, through the grab, until the last button is up.
    QPointer<QWidget> m_clickTarget;
    bool m_forwarding = false;
};

} // namespace kelvaro
