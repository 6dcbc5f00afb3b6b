#include "app/MainWindow.h"

#include "app/ClientLayout.h"
#include "app/ClientSurface.h"
#include "app/CursorKeyController.h"
#include "app/DrillController.h"
#include "app/HistoryNotice.h"
#include "app/HistoryRecorder.h"
#include "app/NoteKeyController.h"
#include "app/PanelMover.h"
#include "app/PreferencesController.h"
#include "app/ProgressController.h"
#include "app/ShakeClickGuard.h"
#include "app/SoundController.h"
#include "app/TitleBar.h"
#include "app/WindowMover.h"
#include "app/WindowShaker.h"
#include "model/DesignSize.h"
#include "model/NoteNames.h"
#include "model/SettingsRestore.h"
#include "model/Skin.h"
#include "views/ArtLoader.h"
#include "views/DrillTexts.h"
#include "views/FretboardView.h"
#include "views/HeardNoteLine.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/PromptView.h"
#include "views/StaffView.h"
#include "views/StartCaption.h"
#include "views/StatisticsPanel.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "app/ProgramInfo.h"

namespace kelvaro {

MainWindow::MainWindow(SettingsStore store, RandomSource* random, QWidget* parent)
    : QWidget(parent), m_random(random ? *random : m_ownRandom) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Kelvaro"));
    resize(DesignSize::Width + 2 * Border, DesignSize::Height + 2 * Border);
    setMinimumSize(size());
    createParts();
    m_sound = new SoundController(this);
    m_drill = new DrillController(
        {this, m_titleBar, m_startButton, m_fretboard, m_circle, m_staff, m_statistics, m_prompt},
        m_spellingTable, m_random);
    connect(m_drill, &DrillController::layoutWanted, this, &MainWindow::arrange);
    connect(m_drill, &DrillController::runningChanged, this, &MainWindow::drillRunningChanged);
    connect(m_drill, &DrillController::notePlayRequested, m_sound, [this](int midi, bool alone) {
        if (alone)
            m_sound->playAlone(midi);
        else
            m_sound->play(midi);
    });
    connect(m_sound, &SoundController::heard, this, [this](int midiNote) {
        m_drill->answer(Answer::played(midiNote), InputMethod::Microphone);
    });
    connect(m_sound, &SoundController::inputLevel, this,
            [this](double, const std::optional<PitchReading>& pitch) { showHeard(pitch); });
    m_preferences = new PreferencesController(
        {this, [this]() -> const Settings& { return m_settings; },
         [this](const Settings& next) { applySettings(next); }, [this] { return m_scale; }},
        *m_sound, std::move(store));
    new ShakeClickGuard(*this, m_drill->shaker());
    createHistory();
    connectChrome();
    connectKeys();
    connectPreview();
    m_preferences->restore();
}

MainWindow::~MainWindow() = default;

// Every verdict goes to the practice history (off until a place is given);
// the progress window opens from the title bar and with Ctrl+H, also
// during a drill.
void MainWindow::createHistory() {
    m_history = std::make_unique<HistoryRecorder>(std::string());
    m_answerClock.start();
    m_drill->engine().setRecorder(m_history.get(), [this] { return m_answerClock.elapsed(); });
    // A review drill's weights are for that drill only; other drills draw
    // by the user's weak spots when asked to.
    m_history->setDrillBegunHandler([this] {
        m_drill->engine().setWeights(std::nullopt);
        m_historyNotice->drillBegun();
    });
    // What keeps answers from the file is said in this window, where the
    // drills are, not only in the progress window.
    m_historyNotice = new HistoryNotice(*m_client, *m_history, this);
    m_drill->engine().setWeightSource([this](DrillType type) {
        return m_settings.practice.focusOnWeakSpots ? m_history->weakSpotWeights(type)
                                                    : std::nullopt;
    });
    m_drill->engine().setLastMissesSource(
        [this](DrillType type) { return m_history->lastDrillMisses(type); });
    m_progress = new ProgressController(*this, *m_fretboard, *m_history, m_spellingTable);
    m_progress->setScale(m_scale);
    connect(m_progress, &ProgressController::reviewRequested, this, &MainWindow::startReview);
    connect(m_titleBar->progressButton(), &PictureButton::clicked, m_progress,
            &ProgressController::openWindow);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    connect(shortcut, &QShortcut::activated, m_progress, &ProgressController::openWindow);
}

// While a drill listens, the note being heard shows small under the
// statistics, so the user sees what the microphone makes of the playing.
// The heatmap is history: it gives way to the drill and comes back with the
// drill's answers in it. A drill answered by playing listens while it runs.
void MainWindow::drillRunningChanged(bool running) {
    m_progress->drillRunningChanged(running);
    const Settings::Microphone& microphone = m_drill->engine().settings().microphone;
    m_sound->listen(SoundController::Listener::Drill, running && microphone.answerByPlaying,
                    microphone);
    setHeardShown(running && microphone.answerByPlaying);
}

void MainWindow::setHeardShown(bool listening) {
    if (!m_heard) {
        if (!listening)
            return;
        m_heard = new HeardNoteLine(m_statistics, StatisticsPanel::LineIndent, m_client);
        m_heard->setScale(m_scale);
    }
    m_heard->showHeard(tr("heard: %1").arg(QStringLiteral("\u2014")));
    m_heard->setListening(listening);
}

// The microphone tab listens too, with no line to show it.
void MainWindow::showHeard(const std::optional<PitchReading>& pitch) {
    if (!m_heard || !m_heard->isListening())
        return;
    m_heard->showHeard(
        tr("heard: %1")
            .arg(pitch ? QString::fromStdString(midiName(pitch->midi)) : QStringLiteral("\u2014")));
}

void MainWindow::startReview(Skill skill) {
    if (m_drill->engine().running())
        return;
    const auto weights = m_history->dueWeights(skill);
    if (!weights)
        return;
    Settings next = m_settings;
    next.drillType = static_cast<int>(drillTypeOf(skill));
    applySettings(next);
    m_drill->engine().setWeights(weights);
    m_drill->engine().toggleStartStop();
    raise();
    activateWindow();
}

// Back to front: the fretboard lies under everything else.
void MainWindow::createParts() {
    m_client = new ClientSurface(this);
    m_client->setGeometry(Border, Border, DesignSize::Width, DesignSize::Height);

    m_fretboard = new FretboardView(m_spellingTable, m_client);

    m_grip = new PictureButton(m_fretboard);
    m_grip->setObjectName(QStringLiteral("resizeGrip"));
    m_grip->setAccessibleName(tr("Resize"));
    m_grip->setAccessibleDescription(tr("Drag to resize the window."));
    m_grip->setPicture(loadArt(QStringLiteral(":/art/chrome/grip.png"), devicePixelRatioF()),
                       false);
    m_grip->resize(105, 105);
    m_grip->setCursor(Qt::SizeFDiagCursor);

    m_statistics = new StatisticsPanel(m_client);
    m_statistics->move(ClientLayout::StatisticsPlace);

    m_staff = new StaffView(m_client);
    m_staff->move(ClientLayout::PanelPlace);
    m_circle = new NotesCircle(m_client);
    m_circle->move(ClientLayout::PanelPlace); // the circle and the staff share one place
    m_circle->hide();

    m_titleBar = new TitleBar(m_client);

    m_startButton = new PictureButton(m_client);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setToolTip(tr("Start or stop a drill (Space)"));
    m_startButton->setAccessibleName(tr("Start"));
    m_startButton->setPicture(DrillController::startButtonPicture(false, devicePixelRatioF()));
    m_startCaption = new StartCaption(m_client);
    m_startCaption->setObjectName(QStringLiteral("startCaption"));

    m_prompt = new PromptView(m_client);
    m_prompt->move(ClientLayout::PromptPlace);
    m_prompt->hide();
    layOutClient();
}

PanelDragger& MainWindow::panelDragger() {
    return m_panels->dragger();
}

void MainWindow::connectChrome() {
    const auto moveWindow = [this](QWidget* source, QPoint global) {
        if (!m_maximised && !isMaximized())
            WindowMover::arm(this, source, global, WindowMover::Mode::Move);
    };
    const auto resizeWindow = [this](QWidget* source, QPoint global) {
        if (!m_maximised && !isMaximized())
            WindowMover::arm(this, source, global, WindowMover::Mode::ResizeBottomRight);
    };
    connect(m_client, &ClientSurface::resized, this, [this] { layOutClient(); });
    connect(m_client, &ClientSurface::movePressed, this,
            [=, this](QPoint global) { moveWindow(m_client, global); });
    connect(m_client, &ClientSurface::resizePressed, this,
            [=, this](QPoint global) { resizeWindow(m_client, global); });
    connect(m_titleBar, &TitleBar::movePressed, this,
            [=, this](QPoint global) { moveWindow(m_titleBar, global); });
    connect(m_fretboard, &FretboardView::emptyPressed, this,
            [=, this](QPoint global) { moveWindow(m_fretboard, global); });
    connect(m_grip, &PictureButton::pressed, this, [=, this](Qt::MouseButton button, QPoint pos) {
        if (button == Qt::LeftButton)
            resizeWindow(m_grip, m_grip->mapToGlobal(pos));
    });
    connect(m_titleBar, &TitleBar::minimiseClicked, this, &QWidget::showMinimized);
    connect(m_titleBar, &TitleBar::maximiseToggled, this, &MainWindow::toggleMaximise);
    connect(m_titleBar, &TitleBar::closeClicked, this, &QWidget::close);
    connect(m_titleBar, &TitleBar::linkClicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(ProgramInfo::WebAddress))); });
    connect(m_titleBar->skinButton(), &PictureButton::clicked, this, &MainWindow::switchSkin);
    connect(m_titleBar->preferencesButton(), &PictureButton::clicked, this,
            [this] { m_preferences->openDialog(); });

    m_panels = new PanelMover(*m_staff, *m_circle, *m_statistics, *m_prompt, this);
}

// The keys a desktop program is expected to answer to, and the answers'
// own. Space is the start button's: no control of the main window takes the
// focus, so it never presses anything else.
void MainWindow::connectKeys() {
    const auto key = [this](const QKeySequence& sequence, auto&& action) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    key(QKeySequence(Qt::Key_Space), [this] { m_drill->engine().toggleStartStop(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] {
        if (m_titleBar->preferencesButton()->isEnabled()) // not during a drill
            m_preferences->openDialog();
    });
    key(QKeySequence(Qt::Key_F11), [this] { toggleMaximise(); });
    m_noteKeys = new NoteKeyController(*this, m_drill->engine(), *m_circle);
    m_cursorKeys =
        new CursorKeyController(*this, m_drill->engine(), *m_fretboard, *m_staff, *m_circle);
    connect(m_noteKeys, &NoteKeyController::answered, m_drill, &DrillController::answer);
    connect(m_cursorKeys, &CursorKeyController::answered, m_drill, &DrillController::answer);
}

// Outside a drill the note under the pointer shows on the staff, and a
// click on a position plays it. The first hover gets the sound ready, so
// that the click is heard at once.
void MainWindow::connectPreview() {
    connect(m_fretboard, &FretboardView::notePreviewed, this,
            [this](const QString& spelling, int stringNo, const QString&) {
                const bool forced = m_settings.option(Settings::ForceString);
                m_staff->showNote(spelling.toStdString(), forced ? stringNo : 0);
                m_staff->setNoteName(QString::fromStdString(
                    noteName(spelling.toStdString(), m_settings.display.noteNames)));
                if (m_settings.sound.playOnClick)
                    m_sound->warmUp();
            });
    const auto play = [this](Position position) {
        if (!m_drill->engine().running() && m_settings.sound.playOnClick)
            m_sound->play(position);
    };
    connect(m_fretboard, &FretboardView::positionPressed, this, play);
    connect(m_cursorKeys, &CursorKeyController::positionEntered, this, play);
    connect(m_fretboard, &FretboardView::previewCleared, this, [this] {
        m_staff->setNoteName({});
        m_staff->showNote({});
    });
}

void MainWindow::applySettings(const Settings& next) {
    const Settings old = m_settings;
    const bool all = !m_settingsShown;
    m_settingsShown = true;
    m_settings = next;
    if (all || next.instrument != old.instrument)
        applyInstrument(makeInstrument(next.instrument));
    if (all || next.skin != old.skin) {
        const Skin& skin = skinOrClassical(next.skin);
        m_fretboard->setSkin(skin);
        showSkinButton(skin);
    }
    const bool leftHanded = next.option(Settings::LeftHanded);
    if (all || leftHanded != old.option(Settings::LeftHanded)) {
        m_fretboard->setLeftHanded(leftHanded);
        layOutClient();
    }
    if (all || next.option(Settings::WhiteStaff) != old.option(Settings::WhiteStaff))
        m_staff->setWhite(next.option(Settings::WhiteStaff));
    if (all || next.drillType != old.drillType) {
        arrange(drillLayoutOf(next.type()));
        m_progress->setDrillType(next.type());
    }
    if (all || next.drillType != old.drillType || next.drillMode != old.drillMode) {
        m_startCaption->showDrill(DrillTexts::typeName(next.drillType), next.drillMode);
        layOutClient();
    }
    if (all || next.display.fretNumbers != old.display.fretNumbers)
        m_fretboard->setFretNumbersVisible(next.display.fretNumbers);
    if (all || next.display.noteNames != old.display.noteNames) {
        m_circle->setNameStyle(next.display.noteNames);
        m_staff->setNameStyle(next.display.noteNames);
        m_noteKeys->setNameStyle(next.display.noteNames);
        m_progress->setNameStyle(next.display.noteNames);
    }
    m_sound->apply(next);
    // Loading the sound module and opening the input take a moment; when the
    // drills are to be answered by playing, that happens before the first
    // drill, once the window is up, so its first note is heard.
    if (next.microphone.answerByPlaying && !old.microphone.answerByPlaying)
        QTimer::singleShot(0, m_sound, [this] { m_sound->warmUp(true); });
    m_drill->engine().setSettings(next);
}

// Every part that shows, asks, sounds or records positions follows the
// instrument, each through its own setter.
void MainWindow::applyInstrument(const Instrument& instrument) {
    m_spellingTable.setInstrument(instrument);
    m_staff->setInstrument(instrument);
    m_drill->instrumentChanged();
    if (m_cursorKeys)
        m_cursorKeys->describeKeys(m_settings.type());
    m_history->setInstrument(instrument);
    m_progress->setInstrument(instrument);
    m_fretboard->setInstrument(instrument);
    showSkinButton(skinOrClassical(m_settings.skin));
    m_sound->setInstrument(instrument);
}

// The switch shows the guitar or fingerboard a click changes to.
void MainWindow::showSkinButton(const Skin& skin) {
    m_titleBar->showSkinSwitch(m_spellingTable.instrument(), skin);
}

void MainWindow::switchSkin() {
    Settings next = m_settings;
    SettingsRestore::switchSkin(next, otherSkin(skinOrClassical(m_settings.skin)));
    applySettings(next);
}

// The grip leaves the fretboard while that is hidden, or it would be
// hidden with it.
void MainWindow::arrange(const DrillLayout& layout) {
    m_fretboard->setEnabled(layout.fretboardInput);
    // Where the fretboard takes answers, the position under the pointer is
    // marked, in drills and in the explorer alike.
    m_fretboard->setHoverHighlight(layout.fretboardInput);
    if (m_cursorKeys)
        m_cursorKeys->describeKeys(m_settings.type());
    m_fretboard->setVisible(layout.fretboardVisible);
    m_staff->setVisible(layout.staffVisible);
    m_circle->setVisible(layout.circleVisible);
    QWidget* gripParent = layout.fretboardVisible ? static_cast<QWidget*>(m_fretboard)
                                                  : static_cast<QWidget*>(m_client);
    if (m_grip->parentWidget() != gripParent) {
        m_grip->setParent(gripParent);
        m_grip->show();
    }
    layOutClient();
}

void MainWindow::layOutClient() {
    const ClientLayout layout(m_client->size(), m_settings.option(Settings::LeftHanded));
    if (layout.scale() != m_scale)
        applyScale(layout);
    m_fretboard->setGeometry(layout.fretboard());
    m_grip->move(layout.grip(m_grip->parentWidget() == m_fretboard));
    m_grip->raise();
    m_titleBar->setGeometry(layout.titleBar());
    m_startButton->setGeometry(layout.startButton());
    m_startCaption->setGeometry(layout.startCaption(m_startCaption->size()));
    if (m_historyNotice)
        m_historyNotice->place(layout.startButton(), layout.scale());
    update();
}

// The panels keep their places in design pixels, read back from where they
// are (dragged or not) at the scale they were placed with: one place for
// each, which the user's drags and the window's size both go through.
void MainWindow::applyScale(const ClientLayout& layout) {
    const double old = m_scale;
    const double scale = layout.scale();
    m_scale = scale;
    const QPoint staff = ClientLayout::designPlace(m_staff->pos(), old);
    const QPoint circle = ClientLayout::designPlace(m_circle->pos(), old);
    const QPoint statistics = ClientLayout::designPlace(m_statistics->pos(), old);
    const QPoint prompt = ClientLayout::designPlace(m_prompt->pos(), old);
    m_staff->setScale(scale);
    m_circle->setScale(scale);
    m_statistics->setScale(scale);
    m_prompt->setScale(scale);
    m_staff->move(layout.place(staff));
    m_circle->move(layout.place(circle));
    m_statistics->move(layout.place(statistics));
    m_prompt->move(layout.place(prompt));
    // Scaled up, the button's face is drawn again with the detail it needs.
    m_drill->setScale(scale);
    if (m_progress)
        m_progress->setScale(scale);
    m_startButton->setScale(scale);
    m_startButton->setPicture(DrillController::startButtonPicture(m_drill->engine().running(),
                                                                  devicePixelRatioF() * scale));
    m_startCaption->setScale(scale);
    m_startCaption->adjustSize();
    m_titleBar->setScale(scale);
    if (m_heard)
        m_heard->setScale(scale);
}

void MainWindow::toggleMaximise() {
    m_maximised = !m_maximised;
    if (m_maximised)
        showMaximized();
    else
        showNormal();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MainWindow::resizeEvent(QResizeEvent*) {
    m_client->setGeometry(Border, Border, width() - 2 * Border, height() - 2 * Border);
}

// The choices are saved on the way out; when that fails the user is told
// first, and the window closes once the warning is read. Answers the
// history could not take are asked about before that.
void MainWindow::closeEvent(QCloseEvent* event) {
    m_drill->shaker().stop();
    if (!m_closeConfirmed && !m_historyLetGo && !m_historyNotice->allowClose([this] {
            m_historyLetGo = true;
            close();
        })) {
        event->ignore();
        return;
    }
    if (m_closeConfirmed || m_preferences->save([this] {
            m_closeConfirmed = true;
            close();
        })) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace kelvaro
