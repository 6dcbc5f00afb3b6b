#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace kelvaro::test {

// Acts on a dialog that runs modally, from inside its own event loop: each
// showing runs the next scripted step once that loop is running. A step
// must close the dialog. A showing with no step left, or a step that leaves
// the dialog open, is a failure and the dialog is closed, so a test never
// hangs in a modal loop.
class ModalScript : public QObject {
public:
    using Step = std::function<void()>;

    ModalScript(QDialog& dialog, std::string name) : m_dialog(dialog), m_name(std::move(name)) {
        dialog.installEventFilter(this);
    }

    void then(Step step) { m_steps.push_back(std::move(step)); }
    int showings() const { return m_showings; }
    bool finished() const { return m_steps.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            ++m_showings;
            Step step;
            if (!m_steps.empty()) {
                step = std::move(m_steps.front());
                m_steps.pop_front();
            }
            // Queued: the modal loop has not started while the dialog shows.
            QMetaObject::invokeMethod(
                this, [this, step] { run(step); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void run(const Step& step) {
        if (step)
            step();
        else
            ADD_FAILURE() << m_name << " opened unexpectedly";
        if (m_dialog.isVisible()) {
            ADD_FAILURE() << m_name << " was left open";
            m_dialog.reject();
        }
    }

    QDialog& m_dialog;
    std::string m_name;
    std::deque<Step> m_steps;
    int m_showings = 0;
};

} // namespace kelvaro::test
