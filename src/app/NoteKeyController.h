#pragma once

#include "app/AnswerKeyGate.h"
#include "drill/Answer.h"
#include "drill/NoteKeyEntry.h"
#include "model/InputMethod.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;

namespace kelvaro {

class DrillEngine;

// Answers in the notes circle from the keyboard: while a drill asks for a
// circle answer, a typed note name (see NoteKeyEntry) is given as the
// answer on Enter, or once the user pauses, so "c" does not answer before a
// "#" can follow. Until then the name typed shows in the middle of the
// circle, where the answer goes, and is told to accessibility tools. The
// answer leaves as answered() for the drill controller to hand the engine.
class NoteKeyController : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = 700;

    // Watches the key presses that reach window; circle: the view that
    // may hold the focus while keys answer in it, and shows what is typed.
    NoteKeyController(QWidget& window, const DrillEngine& engine, QWidget& circle);

    const QTimer& pauseTimer() const { return m_pause; }
    // The name typed so far, as shown; empty when nothing is pending.
    QString pendingText() const;
    // The label that shows it, once something has been typed.
    const QLabel* pendingLabel() const;
    // The names typed follow the names shown; a half-typed note is dropped.
    void setNameStyle(NoteNameStyle style);

Q_SIGNALS:
    void answered(const kelvaro::Answer& answer, kelvaro::InputMethod method);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool asking() const;
    void confirm();
    void showPending();
    void placeLabel();

    const DrillEngine& m_engine;
    QWidget& m_circle;
    AnswerKeyGate m_gate;
    NoteKeyEntry m_entry;
    QTimer m_pause;
    QPointer<QLabel> m_label; // made when first needed: start-up loads no font
};

} // namespace kelvaro
