/*
 * Turns key presses seen by one event filter into answers. Resize events of the circle only
 * re-place the label; key presses must pass asking(), the modifier test and m_gate before a
 * character reaches m_entry. An accepted character updates the label and restarts the pause. The
 * pause running out and Enter both end in confirm(), which empties the entry and emits at most one
 * answer.
 */
#include "app/NoteKeyController.h"

#include "drill/DrillEngine.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace kelvaro {

namespace {
// The part of the circle's side the pending name takes, in the empty
// middle of the ring of buttons.
constexpr double LabelShare = 0.5;
constexpr double FontShare = 0.2;
} // namespace

NoteKeyController::NoteKeyController(QWidget& window, const DrillEngine& engine, QWidget& circle)
    : QObject(&window), m_engine(engine), m_circle(circle), m_gate(window, {&circle}) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &NoteKeyController::confirm);
    window.installEventFilter(this);
    circle.installEventFilter(this);
}

bool NoteKeyController::asking() const {
    return m_engine.phase() == DrillEngine::Phase::Asking &&
           answerKindOf(m_engine.progress().type) == AnswerKind::Circle;
}

void NoteKeyController::setNameStyle(NoteNameStyle style) {
    // A pause begun for the old name would otherwise still run out and call confirm().
    m_pause.stop();
    m_entry.setStyle(style);
    showPending();
}

QString NoteKeyController::pendingText() const {
    return QString::fromStdString(m_entry.pending());
}

const QLabel* NoteKeyController::pendingLabel() const {
    return m_label;
}

bool NoteKeyController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_circle) {
        if (event->type() == QEvent::Resize)
            placeLabel();
        return false;
    }
    if (event->type() != QEvent::KeyPress || !asking())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!m_gate.open())
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Without the stop the pause would run out later and confirm a second time. Enter is
        // consumed even when nothing is pending.
        m_pause.stop();
        confirm();
        return true;
    }
    const QString text = key->text();
    // Arrows and other keys without text fail the size test, and a character outside Latin-1
    // arrives as 0. A key refused here goes on to the window and does not restart the pause.
    if (text.size() != 1 || !m_entry.type(text.front().toLatin1()))
        return false;
    showPending();
    m_pause.start();
    return true;
}

void NoteKeyController::confirm() {
    const std::optional<int> pitchClass = m_entry.pitchClass();
    m_entry.clear();
    showPending();
    // The pause can outlast the question, so asking() is tested again; the entry has been emptied
    // by then either way.
    if (pitchClass && asking())
        Q_EMIT answered(Answer::pitchClass(*pitchClass), InputMethod::Keyboard);
}

void NoteKeyController::showPending() {
    const QString text = pendingText();
    if (!m_label) {
        if (text.isEmpty())
            return;
        m_label = new QLabel(&m_circle);
        m_label->setObjectName(QStringLiteral("typedAnswer"));
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 210, 60)); // the circle's glow
        m_label->setPalette(palette);
        placeLabel();
    }
    m_label->setText(text);
    m_label->setAccessibleName(text.isEmpty() ? tr("Typed answer")
                                              : tr("Typed answer: %1").arg(text));
    m_label->setVisible(!text.isEmpty());
    m_label->raise();
}

void NoteKeyController::placeLabel() {
    if (!m_label)
        return;
    // In a circle 400 wide and high the label is a square of 200 at (100, 100), with text 80
    // pixels high.
    const int side = static_cast<int>(m_circle.width() * LabelShare);
    m_label->setGeometry((m_circle.width() - side) / 2, (m_circle.height() - side) / 2, side, side);
    QFont font = m_label->font();
    font.setPixelSize(std::max(8, static_cast<int>(m_circle.width() * FontShare)));
    font.setBold(true);
    m_label->setFont(font);
}

} // namespace kelvaro
