#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace kelvaro {

// Whether a key that reached the main window is free to answer with: not
// while a dialog or a menu is in front, and not while a control of the
// window that takes keys of its own (a title bar button, the link) has the
// focus. The answer views themselves may hold the focus.
class AnswerKeyGate {
public:
    AnswerKeyGate(const QWidget& window, const std::vector<const QWidget*>& answerViews)
        : m_window(&window) {
        for (const QWidget* view : answerViews)
            m_views.emplace_back(view);
    }

    bool open() const;

private:
    QPointer<const QWidget> m_window;
    std::vector<QPointer<const QWidget>> m_views;
};

} // namespace kelvaro
