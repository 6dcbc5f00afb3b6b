#include "app/AnswerPauseEnder.h"

#include "drill/DrillEngine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace kelvaro {

AnswerPauseEnder::AnswerPauseEnder(QWidget& window, DrillEngine& engine,
                                   std::vector<const QWidget*> controls)
    : QObject(&window), m_window(window), m_engine(engine), m_controls(std::move(controls)) {
    // The application's filter, since presses go to the widget under the
    // pointer and keys to the focus, not to the window.
    qApp->installEventFilter(this);
}

AnswerPauseEnder::~AnswerPauseEnder() {
    qApp->removeEventFilter(this);
}

bool AnswerPauseEnder::isControl(const QWidget* widget) const {
    for (; widget && widget != &m_window; widget = widget->parentWidget())
        if (std::find(m_controls.begin(), m_controls.end(), widget) != m_controls.end())
            return true;
    return false;
}

bool AnswerPauseEnder::takesMouse(QObject* watched, const QEvent& event) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != &m_window || isControl(widget))
        return false;
    // The shake guard has the pointer: the press goes on where it lands.
    if (widget == &m_window && QWidget::mouseGrabber() == &m_window)
        return false;
    const QPoint at = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
    if (m_endedByPress.isValid() &&
        m_endedByPress.elapsed() <= QApplication::doubleClickInterval() &&
        (at - m_endingPress).manhattanLength() < QApplication::startDragDistance()) {
        m_endedByPress.invalidate();
        return true; // the second press of the double click that ended the pause
    }
    return m_engine.showingAnswer();
}

// A key the user presses to go on, not Shift or Ctrl on the way to another.
bool AnswerPauseEnder::takesKey(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.isAutoRepeat())
        return false;
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

bool AnswerPauseEnder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const bool ending = m_engine.showingAnswer();
        if (!takesMouse(watched, *event))
            return false;
        if (ending) {
            m_endedByPress.start();
            m_endingPress = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_engine.endAnswerPause();
        }
        return true;
    }
    if (type == QEvent::KeyPress && m_engine.showingAnswer() && takesKey(*event)) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget || widget->window() != &m_window)
            return false;
        m_endedByPress.invalidate();
        m_engine.endAnswerPause();
        return true;
    }
    return false;
}

} // namespace kelvaro
