#include "app/FirstFrameCall.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace kelvaro {

FirstFrameCall::FirstFrameCall(QWidget& window, std::function<void()> call)
    : QObject(&window), m_call(std::move(call)) {
    window.installEventFilter(this);
}

// The paint event comes before the window's children are painted and the
// frame is flushed; a zero timer runs once all of that is done.
bool FirstFrameCall::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        parent()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            m_call();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvaro
