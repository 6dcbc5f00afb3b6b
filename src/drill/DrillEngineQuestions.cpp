// The questions of a drill and the verdicts on their answers.
#include "DrillEngine.h"

#include "NoteSpelling.h"

namespace kelvaro {

namespace {
const Rgb CorrectColour{255, 255, 255};
const Rgb WrongColour{255, 0, 0};
} // namespace

bool DrillEngine::beginQuestion() {
    m_view.clearVerdict();
    m_view.hideFretMarker();
    const std::optional<tnota> question = m_questions.NextQuestion();
    if (!question)
        return false;
    m_state.CurrentQuestion = *question;
    return true;
}

// Show note and Flash: the note in the staff, answered on the fretboard.
bool DrillEngine::AskShowNote() {
    if (!beginQuestion())
        return false;
    const tnota& q = m_state.CurrentQuestion;
    m_view.showStaffNote(q.Note, q.StringNo);
    m_view.setNoteLabel(DisplayName(q.Note));
    return true;
}

// Name note and Visualize: a marked position (or, in Visualize, its string
// and fret in words), answered in the circle.
bool DrillEngine::AskNameNote() {
    if (!beginQuestion())
        return false;
    const tnota& q = m_state.CurrentQuestion;
    m_view.showStaffNote(q.Note, q.StringNo); // the staff is hidden in these types
    m_view.setNoteLabel("");                  // the name would give the answer away
    m_view.placeFretMarker(q.StringNo, q.Fret);
    m_state.MarkedFret = q.Fret;
    m_state.MarkedString = q.StringNo;
    if (m_services.preferences().drillTypeIndex() == VisualizeType)
        m_view.showPrompt("String: " + std::to_string(q.StringNo) +
                          "   Fret: " + std::to_string(q.Fret));
    return true;
}

// Write note: a marked position, answered by writing its note in the staff.
bool DrillEngine::AskWriteNote() {
    if (!beginQuestion())
        return false;
    const tnota& q = m_state.CurrentQuestion;
    m_view.showStaffNote("", 0);
    // The staff shows nothing written now, so a click before the pointer
    // moves again is judged on that, not on the last question's hidden note.
    m_state.WrittenNote.clear();
    m_view.placeFretMarker(q.StringNo, q.Fret);
    m_state.MarkedFret = q.Fret;
    m_state.MarkedString = q.StringNo;
    return true;
}

bool DrillEngine::CheckFretboardAnswer(int stringNo, int fret) const {
    return m_judge.CheckFretboardAnswer(m_state.CurrentQuestion, m_limits.ForceString, stringNo,
                                        fret);
}

bool DrillEngine::CheckCircleAnswer(const std::string& name) const {
    return m_judge.CheckCircleAnswer(m_state.CurrentQuestion, name);
}

bool DrillEngine::CheckWrittenAnswer(const std::string& written) const {
    return m_judge.CheckWrittenAnswer(m_state.CurrentQuestion, written);
}

// Shows and counts the verdict, then either ends the drill or asks the next
// question after the pause. A wrong verdict lets pending events run so the
// banner is painted before the shake; a clock tick or the stop button may
// end the drill in there, and then nothing of this drill goes on.
void DrillEngine::ShowVerdict(bool correct) {
    m_answerOpen = false;
    const unsigned drill = m_drillNumber;
    if (correct) {
        m_view.showVerdict("Correct!", CorrectColour);
        m_state.RepeatQuestion = false;
        ++m_state.CorrectCount;
        UpdateStatistics();
    } else {
        m_view.showVerdict("Try Again.", WrongColour);
        m_state.RepeatQuestion = true;
        // Counted before other handlers run, so a summary shown from inside
        // already includes this answer.
        UpdateStatistics();
        m_view.processPendingEvents();
        if (!sameDrill(drill))
            return;
        if (m_services.preferences().shakeOnWrongAnswer())
            m_view.shakeWindow();
    }
    if (CheckDrillOver())
        return;
    m_timers.question.start();
}

void DrillEngine::circleAnswer(int tag) {
    if (tag < 1 || tag > static_cast<int>(CircleNames.size()))
        return;
    if (!m_state.DrillRunning || m_state.QuestionKind != NameNoteKind || !m_answerOpen)
        return;
    ShowVerdict(CheckCircleAnswer(std::string(CircleNames[static_cast<size_t>(tag - 1)])));
}

void DrillEngine::fretboardAnswer(int stringNo, int fret) {
    if (!m_state.DrillRunning || m_state.QuestionKind != ShowNoteKind || !m_answerOpen)
        return;
    m_view.placeFretMarker(stringNo, fret); // shows where the user pressed
    ShowVerdict(CheckFretboardAnswer(stringNo, fret));
}

void DrillEngine::staffAnswer() {
    if (!m_state.DrillRunning || m_state.QuestionKind != WriteNoteKind || !m_answerOpen)
        return;
    ShowVerdict(CheckWrittenAnswer(m_state.WrittenNote));
}

} // namespace kelvaro
