#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kelvaro {

// Calls a function once, when the event loop is back after the first paint
// of a window, i.e. once its first frame is out: work nothing in that frame
// needs waits until then. Owned by the window; gone once it has called.
class FirstFrameCall : public QObject {
public:
    FirstFrameCall(QWidget& window, std::function<void()> call);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_call;
    bool m_painted = false;
};

} // namespace kelvaro
