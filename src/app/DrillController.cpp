/*
 * Connects the drill engine with the window's views in both directions. Clicks, the replay
 * shortcut and timer ticks become engine calls, and the engine calls back through the DrillView
 * methods, which pass each change to the view concerned or emit a signal for the rest of the
 * window. Briefing and summary share one dialog that is opened without waiting, so the engine's
 * phase decides what happens when it closes. What the pointer may do on the fretboard and staff
 * depends on whether a drill runs and on its type.
 */
#include "app/DrillController.h"

#include "app/AnswerPauseEnder.h"
#include "app/TitleBar.h"
#include "app/WindowShaker.h"
#include "views/ArtLoader.h"
#include "views/ButtonFace.h"
#include "views/DrillInfoDialog.h"
#include "views/DrillTexts.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/StatisticsPanel.h"
#include "views/StatisticsWording.h"
#include "views/VerdictBanner.h"

#include <QShortcut>

namespace kelvaro {

namespace {
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The staff takes a spelling's text form, or an empty text for none.
std::string staffText(const std::optional<Spelling>& spelling) {
    // Lets callers pass an absent spelling straight on to the staff, which clears its note for an
    // empty text.
    return spelling ? spelling->text() : std::string();
}
} // namespace

// The timers are declared before the engine in the class, so they exist when it receives them and
// are destroyed after it. Keep that order when adding members. The engine also receives this
// object as its view while construction is still going on.
DrillController::DrillController(const DrillScreen& screen, const SpellingTable& table,
                                 RandomSource& random)
    : QObject(screen.window), m_screen(screen), m_table(table),
      m_engine(table, *this, {m_questionTimer, m_lengthTimer, m_clockTimer}, random),
      m_shaker(new WindowShaker(*screen.window, random, this)) {
    connectViews();
    new AnswerPauseEnder(*screen.window, m_engine, {screen.startButton, screen.titleBar});
    // Starts the views in the state they have outside a drill. With running false the type makes
    // no difference, since each rule in setPointerInput() is already met by that.
    setPointerInput(false, m_engine.settings().type());
}

DrillController::~DrillController() = default;

void DrillController::connectViews() {
    // The engine does not know Qt's timers: it starts and stops them through its own interface,
    // and the timeouts come back to it here.
    connect(&m_questionTimer.timer(), &QTimer::timeout, this, [this] { m_engine.onQuestionDue(); });
    connect(&m_lengthTimer.timer(), &QTimer::timeout, this, [this] { m_engine.onLengthElapsed(); });
    connect(&m_clockTimer.timer(), &QTimer::timeout, this, [this] { m_engine.onClockTick(); });
    connect(m_screen.startButton, &PictureButton::clicked, this,
            [this] { m_engine.toggleStartStop(); });
    connect(m_screen.fretboard, &FretboardView::positionPressed, this,
            [this](Position position) { answer(Answer::at(position), InputMethod::Mouse); });
    connect(m_screen.notesCircle, &NotesCircle::pitchClassClicked, this,
            [this](int pitchClass) { answer(Answer::pitchClass(pitchClass), InputMethod::Mouse); });
    // A click off the staff's notes writes nothing, which is a wrong answer.
    connect(m_screen.staff, &StaffView::noteWritten, this, [this](const std::string& text) {
        const std::optional<Spelling> written = Spelling::parse(text);
        answer(written ? Answer::written(*written) : Answer::nothingWritten(), InputMethod::Mouse);
    });
    connect(m_screen.staff, &StaffView::clicked, this, [this] { m_engine.replayQuestion(); });
    // A shortcut with the window as parent works wherever the keyboard focus is inside that
    // window, so R replays without the staff having focus.
    auto* replay = new QShortcut(QKeySequence(Qt::Key_R), m_screen.window);
    replay->setObjectName(QStringLiteral("replayShortcut"));
    connect(replay, &QShortcut::activated, this, [this] { m_engine.replayQuestion(); });
}

void DrillController::answer(const Answer& answer, InputMethod method) {
    m_engine.answer(answer, method);
}

void DrillController::instrumentChanged() {
    m_engine.instrumentChanged();
}

// At the main window's scale, which may have changed since the last showing.
DrillInfoDialog& DrillController::infoDialog() {
    // The dialog is built once and kept, with the window as its owner. Connecting here, and not at
    // each showing, keeps one closing from being reported several times.
    if (!m_dialog) {
        m_dialog = new DrillInfoDialog(m_screen.window);
        connect(m_dialog, &QDialog::finished, this, [this] { onDialogFinished(); });
    }
    m_dialog->setScale(m_scale);
    return *m_dialog;
}

// The dialog is shown before a drill or after one; whichever the engine waits
// for goes on.
void DrillController::onDialogFinished() {
    // QDialog sends finished() for accept and reject alike, so the drill goes on however the user
    // closes the dialog. In other phases the closing has no effect on the engine.
    if (m_engine.phase() == DrillEngine::Phase::Briefing)
        m_engine.briefingClosed();
    else if (m_engine.phase() == DrillEngine::Phase::Over)
        m_engine.summaryClosed();
}

void DrillController::clearVerdict() {
    m_screen.statistics->banner()->clear();
}

void DrillController::showVerdict(VerdictKind verdict) {
    m_screen.statistics->banner()->showVerdict(StatisticsWording::verdict(verdict),
                                               VerdictBanner::colourOf(verdict));
}

void DrillController::showMarker(Position position) {
    m_screen.fretboard->showMarker(position);
}

void DrillController::hideMarker() {
    m_screen.fretboard->hideMarker();
}

void DrillController::showStaffNote(const std::optional<Spelling>& spelling, int forcedString,
                                    bool flash) {
    StaffView& staff = *m_screen.staff;
    staff.showNote(staffText(spelling), forcedString);
    // The flash starts after the note is set, so it is the new note that flashes.
    if (flash)
        staff.startFlash();
}

void DrillController::setNoteName(const std::string& name) {
    m_screen.staff->setNoteName(text(name));
}

void DrillController::setNoteNameVisible(bool visible) {
    m_screen.staff->setNoteNameVisible(visible);
}

void DrillController::revealAnswer(const RevealedAnswer& answer) {
    // Only the view that takes this kind of answer is changed. clearRevealedAnswer() is not told
    // which one it was, and so resets all three.
    switch (answer.where) {
    case AnswerKind::Circle:
        m_screen.notesCircle->setGlowing(answer.pitchClass);
        break;
    case AnswerKind::Staff:
        // The pointer over the staff would write, and name, another note.
        m_screen.staff->setWritable(false);
        m_screen.staff->showRevealedNote(staffText(answer.spelling));
        break;
    case AnswerKind::Fretboard:
        m_screen.fretboard->setHighlightedPositions(answer.positions);
        break;
    }
}

void DrillController::clearRevealedAnswer() {
    m_screen.fretboard->clearHighlights();
    // No pitch class is negative, so -1 puts out the glow.
    m_screen.notesCircle->setGlowing(-1);
    StaffView& staff = *m_screen.staff;
    staff.clearRevealedNote();
    // Undoes the lock that revealAnswer() puts on the staff, by the same rule as
    // setPointerInput(). Change both together, or the staff would accept different input after the
    // first revealed answer.
    staff.setWritable(!m_engine.running() || m_engine.progress().type == DrillType::WriteNote);
}

void DrillController::playNote(Position position, PlayedNote why) {
    const Instrument& instrument = m_table.instrument();
    // A position the instrument cannot play stays silent instead of sending a pitch that does not
    // exist on it. Only a question's note is sent with alone set.
    if (instrument.playable(position))
        Q_EMIT notePlayRequested(instrument.soundingMidi(position), why == PlayedNote::Question);
}

void DrillController::showPrompt(Position position) {
    // Numbered placeholders let a translation change the order. String 6 at fret 3 reads "String:
    // 6   Fret: 3" in English.
    m_screen.prompt->showPrompt(
        tr("String: %1   Fret: %2").arg(position.string).arg(position.fret));
}

void DrillController::hidePrompt() {
    m_screen.prompt->hide();
}

void DrillController::setStatistic(StatisticsFact fact, int value) {
    m_screen.statistics->setLine(lineOf(fact), StatisticsWording::line(fact, value));
}

QPixmap DrillController::startButtonPicture(bool stop, qreal devicePixelRatio) {
    const QString word = stop ? tr("Stop") : tr("Start");
    // The word itself is compared, not the language, and each face is decided separately. A
    // translation with "Start" and "Stopp" gets the built-in start picture and a drawn stop face.
    if (word == (stop ? QLatin1String("Stop") : QLatin1String("Start")))
        return loadArt(stop ? QStringLiteral(":/art/chrome/stop.png")
                            : QStringLiteral(":/art/chrome/start.png"),
                       devicePixelRatio);
    return QPixmap::fromImage(ButtonFace::picture(
        word, stop ? ButtonFace::StopColour : ButtonFace::StartColour, devicePixelRatio));
}

void DrillController::showStopButton(bool stop) {
    PictureButton& button = *m_screen.startButton;
    // The window's scale multiplies the screen's pixel ratio: 2.0 at scale 1.5 asks for a picture
    // at 3.0, which stays sharp when enlarged. setScale() only stores its number, so a new scale
    // reaches the button at the next call of this method.
    button.setPicture(startButtonPicture(stop, button.devicePixelRatioF() * m_scale));
    // The face is a picture, so the word has to be given separately for screen readers.
    button.setAccessibleName(stop ? tr("Stop") : tr("Start"));
}

void DrillController::setPreferencesEnabled(bool enabled) {
    m_screen.titleBar->preferencesButton()->setEnabled(enabled);
}

void DrillController::arrange(const DrillLayout& layout) {
    Q_EMIT layoutWanted(layout);
}

// A disabled fretboard shows no hover preview and ignores presses.
void DrillController::setFretboardInput(bool enabled) {
    m_screen.fretboard->setEnabled(enabled);
}

// Outside a drill the fretboard and the staff are an explorer: the pointer
// shows the note under it on either. In a drill the staff takes only the
// written answer of a Write note question.
void DrillController::setPointerInput(bool running, DrillType type) {
    // For a running Write note drill this gives no preview, a writable staff and no told notes.
    // For a type answered on the fretboard it gives no preview and a locked staff, but the notes
    // are told.
    m_screen.fretboard->setPreviewEnabled(!running);
    m_screen.staff->setWritable(!running || type == DrillType::WriteNote);
    // Name note, Visualize and Write note ask for the note of a marked
    // position: its description would be the answer.
    m_screen.fretboard->setNotesTold(!running || answerKindOf(type) == AnswerKind::Fretboard);
}

void DrillController::setDrillRunning(bool running, DrillType type) {
    // The views are switched first, so receivers of runningChanged() find them already in their
    // new state.
    setPointerInput(running, type);
    Q_EMIT runningChanged(running);
}

void DrillController::showBriefing() {
    const Settings& settings = m_engine.settings();
    DrillInfoDialog& dialog = infoDialog();
    dialog.setBriefing(DrillTexts::modeName(settings.drillMode),
                       DrillTexts::typeName(settings.drillType),
                       DrillTexts::briefing(settings.drillType, m_table.instrument().strings()));
    // open() returns at once. The engine stays in its briefing phase until onDialogFinished()
    // reports the closing.
    dialog.open();
}

void DrillController::showSummary(const DrillSummary& summary) {
    DrillInfoDialog& dialog = infoDialog();
    // The dialog may still hold the briefing from the start of the drill, so it is filled anew
    // before it is opened.
    dialog.setSummary(StatisticsWording::line(StatisticsFact::CorrectAnswers, summary.correct),
                      StatisticsWording::line(StatisticsFact::WrongAnswers, summary.wrong),
                      StatisticsWording::line(StatisticsFact::SuccessRate, summary.successRate),
                      {DrillTexts::medianTimeLine(summary.medianAnswerMs),
                       DrillTexts::missedLine(summary.missed)});
    dialog.open();
}

void DrillController::startShake() {
    m_shaker->start(DrillEngine::ShakeDuration);
}

void DrillController::stopShake() {
    m_shaker->stop();
}

} // namespace kelvaro
