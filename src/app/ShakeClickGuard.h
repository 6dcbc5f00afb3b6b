#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace kelvaro {

class WindowShaker;

// While the window shakes after a wrong answer it stands somewhere else
// every 20 ms, and a click aimed at its close button lands on the title
// bar or beside the window. For the length of the shake the pointer is
// grabbed, so every press comes here wherever it lands: it ends the shake,
// which puts the window back, and is taken where the window stands, so
// that a press on the close button's place closes the window.
class ShakeClickGuard : public QObject {
    Q_OBJECT
public:
    ShakeClickGuard(QWidget& window, WindowShaker& shaker, QWidget& closeButton);
    ~ShakeClickGuard() override;

    bool isGrabbing() const { return m_grabbing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void grab();
    void release();
    bool pressDuringShake(QPoint globalPos, Qt::MouseButton button);

    QWidget& m_window;
    WindowShaker& m_shaker;
    QWidget& m_closeButton;
    QTimer m_watch; // waits during a shake for the buttons to be up, then grabs
    bool m_grabbing = false;
};

} // namespace kelvaro
