#pragma once

#include "app/AnswerKeyGate.h"
#include "app/FretboardKeyCursor.h"
#include "app/StaffKeyCursor.h"
#include "drill/Answer.h"
#include "model/DrillChoice.h"
#include "model/InputMethod.h"
#include "model/Position.h"

#include <QObject>

class QKeyEvent;

namespace kelvaro {

class DrillEngine;
class FretboardView;
class NotesCircle;
class StaffView;

// Answers on the fretboard and the staff from the keyboard. On the
// fretboard the arrow keys move a cursor over the instrument's strings and
// frets, 1..8 jump to a string (up to the instrument's count) and Enter
// answers with the cursor's position, or outside a drill plays it as a
// click would. On the staff (a Write note question) Up and Down move the
// pending note, Left/Right or b/# change its sign and Enter writes it. The
// cursors are this controller's; the views only show them, and the answers
// leave as answered() for the drill controller to hand the engine.
class CursorKeyController : public QObject {
    Q_OBJECT
public:
    // Watches the key presses that reach window.
    CursorKeyController(QWidget& window, const DrillEngine& engine, FretboardView& fretboard,
                        StaffView& staff, NotesCircle& circle);

    const FretboardKeyCursor& fretboardCursor() const { return m_fretboardCursor; }
    const StaffKeyCursor& staffCursor() const { return m_staffCursor; }
    // The views' tips name the keys of a drill type's answers, on the
    // engine's instrument.
    void describeKeys(DrillType type);

Q_SIGNALS:
    // A key answered the question asked.
    void answered(const kelvaro::Answer& answer, kelvaro::InputMethod method);
    // Enter on a position outside a drill: what a click there does.
    void positionEntered(kelvaro::Position position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fretboardTakesKeys() const;
    bool staffTakesKeys() const;
    bool fretboardKey(const QKeyEvent& key);
    bool staffKey(const QKeyEvent& key);
    void showFretboardCursor();
    FretboardKeyCursor::Board board() const;

    const DrillEngine& m_engine;
    FretboardView& m_fretboard;
    StaffView& m_staff;
    NotesCircle& m_circle;
    AnswerKeyGate m_gate;
    FretboardKeyCursor m_fretboardCursor;
    StaffKeyCursor m_staffCursor;
    int m_staffQuestion = -1; // the question the pending note is for
};

} // namespace kelvaro
