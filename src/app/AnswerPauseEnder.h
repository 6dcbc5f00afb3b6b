#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPoint>

#include <vector>

class QWidget;

namespace kelvaro {

class DrillEngine;

// Ends the pause after a miss, while its right answer shows, on the user's
// next click or key in the main window. That click or key does nothing
// else: the next question is not on the screen yet, so it cannot be an
// answer to it, and the second press of a double click is no answer either.
// The controls that are not answers (Stop, the title bar) act as usual and
// leave the pause running; a press the shake guard holds is judged where
// the guard hands it on.
class AnswerPauseEnder : public QObject {
    Q_OBJECT
public:
    AnswerPauseEnder(QWidget& window, DrillEngine& engine, std::vector<const QWidget*> controls);
    ~AnswerPauseEnder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isControl(const QWidget* widget) const;
    bool takesMouse(QObject* watched, const QEvent& event);
    static bool takesKey(const QEvent& event);

    QWidget& m_window;
    DrillEngine& m_engine;
    std::vector<const QWidget*> m_controls;
    // From a press that ended a pause: the second press of its double click
    // comes soon after at the same place.
    QElapsedTimer m_endedByPress;
    QPoint m_endingPress;
};

} // namespace kelvaro
