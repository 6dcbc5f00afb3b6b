/*
 * Filters the window's key presses and turns them into cursor moves, answers and entered
 * positions. A press has to get past the modifier check and the gate; then the staff is asked
 * whether it takes keys, and after it the fretboard. The two cursors hold the chosen place or
 * pending note between presses, and the views are told to show it after each change. Returning
 * true uses the press up, while false lets it go on to the widget it was meant for.
 */
#include "app/CursorKeyController.h"

#include "drill/DrillEngine.h"
#include "model/FretRange.h"
#include "model/NoteSpelling.h"
#include "views/DrillTexts.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/StaffView.h"

#include <QKeyEvent>

namespace kelvaro {

CursorKeyController::CursorKeyController(QWidget& window, const DrillEngine& engine,
                                         FretboardView& fretboard, StaffView& staff,
                                         NotesCircle& circle)
    : QObject(&window), m_engine(engine), m_fretboard(fretboard), m_staff(staff), m_circle(circle),
      m_gate(window, {&fretboard, &staff, &circle}) {
    // When the view drops its cursor, this one has to be hidden too: the next arrow key then shows
    // it again instead of moving it unseen.
    connect(&fretboard, &FretboardView::keyCursorDismissed, this,
            [this] { m_fretboardCursor.hide(); });
    window.installEventFilter(this);
}

void CursorKeyController::describeKeys(DrillType type) {
    const int strings = m_engine.instrument().strings();
    m_fretboard.setToolTip(DrillTexts::fretboardKeysTip(static_cast<int>(type), strings));
    const AnswerKind kind = answerKindOf(type);
    const QString keys = DrillTexts::keysLine(static_cast<int>(type), strings);
    // An empty text takes away the tip left by an earlier drill type, so only the view that
    // answers the present type names its keys.
    m_staff.setToolTip(kind == AnswerKind::Staff ? keys : QString());
    m_circle.setToolTip(kind == AnswerKind::Circle ? keys : QString());
}

// Outside a drill the board takes keys wherever it takes the pointer.
bool CursorKeyController::fretboardTakesKeys() const {
    // DrillController::setFretboardInput() disables the view, which closes the board to keys as
    // well as to the pointer.
    if (!m_fretboard.isVisible() || !m_fretboard.isEnabled())
        return false;
    return !m_engine.running() || answerKindOf(m_engine.progress().type) == AnswerKind::Fretboard;
}

bool CursorKeyController::staffTakesKeys() const {
    return m_staff.isVisible() && m_engine.phase() == DrillEngine::Phase::Asking &&
           answerKindOf(m_engine.progress().type) == AnswerKind::Staff;
}

bool CursorKeyController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // The type check above is what makes this cast valid.
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Shift is left out on purpose of this mask: many keyboard layouts need it to type the # that
    // raises a note.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (!m_gate.open())
        return false;
    if (staffTakesKeys())
        return staffKey(key);
    if (fretboardTakesKeys())
        return fretboardKey(key);
    return false;
}

void CursorKeyController::showFretboardCursor() {
    m_fretboard.setKeyCursor(m_fretboardCursor.position());
}

// The neck as the fretboard shows it: the instrument's strings, from the
// nut or the capo to the last fret shown.
FretboardKeyCursor::Board CursorKeyController::board() const {
    const Instrument& instrument = m_engine.instrument();
    return FretboardKeyCursor::Board::of(
        m_fretboard.fretboardGeometry(), instrument,
        lastFretShown(instrument, skinOrClassical(m_engine.settings().skin)));
}

bool CursorKeyController::fretboardKey(const QKeyEvent& key) {
    using Direction = FretboardKeyCursor::Direction;
    // Built anew for each press, so that a change of instrument, capo or skin since the last one
    // is taken into account.
    const FretboardKeyCursor::Board neck = board();
    const std::optional<Position> start = m_fretboard.hoveredPosition();
    switch (key.key()) {
    case Qt::Key_Left:
        m_fretboardCursor.move(Direction::Left, neck, start);
        break;
    case Qt::Key_Right:
        m_fretboardCursor.move(Direction::Right, neck, start);
        break;
    case Qt::Key_Up:
        m_fretboardCursor.move(Direction::Up, neck, start);
        break;
    case Qt::Key_Down:
        m_fretboardCursor.move(Direction::Down, neck, start);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A hidden cursor has no position, so Enter is then passed on rather than answering with a
        // place the user cannot see.
        const std::optional<Position> chosen = m_fretboardCursor.position();
        if (!chosen)
            return false;
        if (m_engine.running())
            Q_EMIT answered(Answer::at(*chosen), InputMethod::Keyboard);
        else
            Q_EMIT positionEntered(*chosen);
        return true;
    }
    // The digit keys have consecutive codes, so subtracting Key_0 gives the string number: Key_6
    // gives 6. On a six-string instrument Key_7 passes the range check, but jumpToString() refuses
    // it and the press goes on.
    default:
        // A number past the instrument's strings is left to whoever wants it.
        if (key.key() < Qt::Key_1 || key.key() > Qt::Key_8 ||
            !m_fretboardCursor.jumpToString(key.key() - Qt::Key_0, neck, start))
            return false;
        break;
    }
    showFretboardCursor();
    return true;
}

bool CursorKeyController::staffKey(const QKeyEvent& key) {
    using Key = StaffKeyCursor::Key;
    const int question = m_engine.progress().asked;
    // The pending note belongs to one question. When the count has changed, the cursor is hidden
    // before the key is looked at, so Enter cannot answer a new question with the note left from
    // the old one.
    if (question != m_staffQuestion) {
        m_staffCursor.hide();
        m_staffQuestion = question;
    }
    const QString text = key.text();
    std::optional<Key> move;
    // Signs are matched by the typed text, not the key code, so they follow the keyboard layout. A
    // capital B does not match.
    if (key.key() == Qt::Key_Up)
        move = Key::Up;
    else if (key.key() == Qt::Key_Down)
        move = Key::Down;
    else if (key.key() == Qt::Key_Left || text == QLatin1String("b"))
        move = Key::Lower;
    else if (key.key() == Qt::Key_Right || text == QLatin1String("#"))
        move = Key::Raise;
    if (move) {
        m_staffCursor.setStaff(m_staff.staffGeometry());
        m_staffCursor.press(*move, m_staff.note());
        // The cursor holds the pending note; the staff only displays its text and name. Nothing is
        // answered until Enter.
        const std::string pending = m_staffCursor.spelling();
        m_staff.showNote(pending);
        m_staff.setNoteName(QString::fromStdString(noteName(pending, m_staff.nameStyle())));
        return true;
    }
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (!m_staffCursor.shown())
        return false;
    // The spelling is read before hide(), and hide() comes before the signal, so whoever handles
    // the answer finds the cursor already put away. A text that does not parse still uses up the
    // key but sends no answer.
    const std::optional<Spelling> written = Spelling::parse(m_staffCursor.spelling());
    m_staffCursor.hide();
    if (written)
        Q_EMIT answered(Answer::written(*written), InputMethod::Keyboard);
    return true;
}

} // namespace kelvaro
