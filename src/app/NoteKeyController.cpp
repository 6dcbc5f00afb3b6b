#include "NoteKeyController.h"

#include "DrillEngine.h"

#include <QKeyEvent>
#include <QWidget>

namespace kelvaro {

NoteKeyController::NoteKeyController(QWidget& window, DrillEngine& engine, const QWidget& circle)
    : QObject(&window), m_engine(engine), m_gate(window, {&circle}) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &NoteKeyController::confirm);
    window.installEventFilter(this);
}

bool NoteKeyController::asking() const {
    return m_engine.phase() == DrillEngine::Phase::Asking &&
           answerKindOf(m_engine.progress().type) == AnswerKind::Circle;
}

bool NoteKeyController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !asking())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!m_gate.open())
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_pause.stop();
        confirm();
        return true;
    }
    const QString text = key->text();
    if (text.size() != 1 || !m_entry.type(text.front().toLatin1()))
        return false;
    m_pause.start();
    return true;
}

void NoteKeyController::confirm() {
    const std::optional<int> pitchClass = m_entry.pitchClass();
    m_entry.clear();
    if (pitchClass && asking())
        m_engine.answerPitchClass(*pitchClass, AnswerSource::Keyboard);
}

} // namespace kelvaro
