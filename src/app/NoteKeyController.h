#pragma once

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

    // Watches the key presses that reach window.
    NoteKeyController(QWidget& window, DrillEngine& engine);

    const QTimer& pauseTimer() const { return m_pause; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool asking() const;
    void confirm();

    DrillEngine& m_engine;
    NoteKeyEntry m_entry;
    QTimer m_pause;
};

} // namespace kelvaro
