#pragma once

#include "AnswerKeyGate.h"
#include "NoteKeyEntry.h"

#include <QObject>
#include <QTimer>

namespace kelvaro {

class DrillEngine;

// Answers in the notes circle from the keyboard: while a drill asks for a
// circle answer, a typed note name (see NoteKeyEntry) is given as the
// answer on Enter, or once the user pauses, so "c" does not answer before a
// "#" can follow.
class NoteKeyController : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = 700;

    // Watches the key presses that reach window; circle: the view that
    // may hold the focus while keys answer in it.
    NoteKeyController(QWidget& window, DrillEngine& engine, const QWidget& circle);

    const QTimer& pauseTimer() const { return m_pause; }
    // The names typed follow the names shown; a half-typed note is dropped.
    void setNameStyle(NoteNameStyle style) {
        m_pause.stop();
        m_entry.setStyle(style);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool asking() const;
    void confirm();

    DrillEngine& m_engine;
    AnswerKeyGate m_gate;
    NoteKeyEntry m_entry;
    QTimer m_pause;
};

} // namespace kelvaro
