#include "settings/PreferencesDialog.h"

#include "model/FretRange.h"
#include "model/RangePreset.h"
#include "model/SettingsRestore.h"
#include "model/Skin.h"
#include "settings/ChoicesPane.h"
#include "settings/InstrumentPane.h"
#include "settings/PreferencesPage.h"
#include "views/DesignPlaces.h"
#include "views/DrillTexts.h"
#include "views/ProgramLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>

#include <algorithm>

namespace kelvaro {

namespace {

QFont dialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11); // 8 points at 96 dots per inch
    return font;
}

// Room for the window manager's frame and title bar around the dialog.
constexpr int FrameRoom = 24;

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Kelvaro Preferences"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(dialogFont());
    m_page = new PreferencesPage(this);
    m_page->setGeometry(6, 5, 354, 486);
    applyLook();
    m_places = std::make_unique<DesignPlaces>(*this);
    connectControls();
    setSettings(Settings{});
}

PreferencesDialog::~PreferencesDialog() = default;

// A dialog of fixed size: never so large that its screen cannot show it
// whole, title bar and all.
void PreferencesDialog::setScale(double scale) {
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    if (const QScreen* screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        scale = std::max(1.0,
                         std::min({scale, double(available.width()) / (ClientWidth + 2 * FrameRoom),
                                   double(available.height()) / (ClientHeight + 2 * FrameRoom)}));
    }
    if (scale == m_scale)
        return;
    m_scale = scale;
    ProgramLook::applyTo(*this, scale);
    m_page->setScale(scale);
    m_places->apply(scale);
}

void PreferencesDialog::setSettings(const Settings& settings) {
    m_openedWith = settings;
    Settings shown = settings;
    SettingsRestore::makeConsistent(shown);
    const QScopedValueRollback writing(m_writingControls, true);
    const Instrument instrument = makeInstrument(shown.instrument);
    showFretLimits(instrument);
    m_page->showStrings(instrument, shown.display.noteNames);
    m_page->drillModeList()->setCurrentIndex(shown.drillMode);
    m_page->drillTypeList()->setCurrentIndex(shown.drillType);
    m_page->rangeList()->setCurrentIndex(shown.rangeIndex);
    m_page->lowFretEdit()->setValue(shown.lowFret);
    m_page->highFretEdit()->setValue(shown.highFret);
    const bool custom = shown.rangeIndex == RangePreset::CustomIndex;
    m_page->lowFretEdit()->setEnabled(custom);
    m_page->highFretEdit()->setEnabled(custom);
    for (int i = 0; i < Settings::OptionCount; ++i)
        m_page->optionBox(static_cast<Settings::Option>(i))->setChecked(shown.options[at(i)]);
    for (int i = 0; i < Settings::StringCount; ++i)
        m_page->stringBox(i + 1)->setChecked(shown.strings[at(i)]);
    for (ChoicesPane* pane : m_page->choicesPanes())
        pane->showChoices(shown);
    stabilize();
}

Settings PreferencesDialog::settings() const {
    Settings edited = m_openedWith;
    edited.rangeIndex = m_page->rangeList()->currentIndex();
    edited.drillMode = m_page->drillModeList()->currentIndex();
    edited.drillType = m_page->drillTypeList()->currentIndex();
    edited.lowFret = m_page->lowFretEdit()->value();
    edited.highFret = m_page->highFretEdit()->value();
    for (int i = 0; i < Settings::OptionCount; ++i)
        edited.options[at(i)] = m_page->optionBox(static_cast<Settings::Option>(i))->isChecked();
    for (int i = 0; i < Settings::StringCount; ++i)
        edited.strings[at(i)] = m_page->stringBox(i + 1)->isChecked();
    for (const ChoicesPane* pane : m_page->choicesPanes())
        pane->readChoices(edited);
    SettingsRestore::makeConsistent(edited);
    return edited;
}

void PreferencesDialog::reject() {
    const Settings original = m_openedWith;
    setSettings(original);
    QDialog::reject();
}

// Lists count the user's picks only (activated); boxes and fret edits
// report every change, and edit() tells the dialog's own writes apart.
void PreferencesDialog::connectControls() {
    connect(m_page->rangeList(), &QComboBox::activated, this,
            [this] { edit(&PreferencesDialog::applyRangePreset); });
    connect(m_page->drillModeList(), &QComboBox::activated, this, [this] { edit(); });
    connect(m_page->drillTypeList(), &QComboBox::activated, this, [this] { edit(); });
    connect(m_page->drillTypeList(), &QComboBox::currentIndexChanged, this,
            &PreferencesDialog::updateDescription);
    connect(m_page->highFretEdit(), &QSpinBox::valueChanged, this,
            [this] { edit(&PreferencesDialog::applyHighFretRule); });
    connect(m_page->lowFretEdit(), &QSpinBox::valueChanged, this, [this] { edit(); });
    for (int i = 0; i < Settings::OptionCount; ++i)
        connect(m_page->optionBox(static_cast<Settings::Option>(i)), &QCheckBox::toggled, this,
                [this] { edit(); });
    for (int stringNo = 1; stringNo <= Settings::StringCount; ++stringNo)
        connect(m_page->stringBox(stringNo), &QCheckBox::toggled, this, [this] { edit(); });
    for (ChoicesPane* pane : m_page->choicesPanes())
        if (pane != m_page->instrumentPane())
            connect(pane, &ChoicesPane::edited, this, [this] { edit(); });
    connect(m_page->instrumentPane(), &ChoicesPane::edited, this,
            [this] { edit(&PreferencesDialog::followInstrument); });
    connect(m_page->okButton(), &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(m_page->cancelButton(), &QPushButton::clicked, this, &PreferencesDialog::reject);
}

// The user changed a control: its rule may move other controls, and the
// edited value is reported once for the whole change.
void PreferencesDialog::edit(Rule rule) {
    if (m_writingControls)
        return;
    if (rule) {
        const QScopedValueRollback writing(m_writingControls, true);
        (this->*rule)();
    }
    const Settings edited = settings();
    m_page->showStrings(makeInstrument(edited.instrument), edited.display.noteNames);
    m_page->instrumentPane()->nameNotes(edited.display.noteNames);
    for (ChoicesPane* pane : m_page->choicesPanes())
        pane->followEdits(edited);
    stabilize();
    Q_EMIT settingsEdited(edited);
}

// A preset fills the fret edits and locks them; "Custom" unlocks them with
// the values they show.
void PreferencesDialog::applyRangePreset() {
    const int index = m_page->rangeList()->currentIndex();
    int low = 0;
    int high = 0;
    if (RangePreset::lookUp(index, editedInstrument(), skinOrClassical(m_openedWith.skin), low,
                            high)) {
        m_page->lowFretEdit()->setValue(low);
        m_page->highFretEdit()->setValue(high);
    }
    const bool custom = index == RangePreset::CustomIndex;
    m_page->lowFretEdit()->setEnabled(custom);
    m_page->highFretEdit()->setEnabled(custom);
}

// Only the high fret is watched: a low fret typed above it is refused by
// stabilize() instead, so the user sees why.
void PreferencesDialog::applyHighFretRule() {
    if (m_page->highFretEdit()->value() < m_page->lowFretEdit()->value())
        m_page->lowFretEdit()->setValue(m_page->lowFretEdit()->minimum());
}

// The Options page follows the instrument being edited: its strings, and
// frets from the capo to the last fret the neck shows; a range preset is
// applied again on the new neck, a custom range kept within it.
void PreferencesDialog::followInstrument() {
    showFretLimits(editedInstrument());
    applyRangePreset();
}

Instrument PreferencesDialog::editedInstrument() const {
    Settings edited;
    m_page->instrumentPane()->readChoices(edited);
    return makeInstrument(edited.instrument);
}

void PreferencesDialog::showFretLimits(const Instrument& instrument) {
    const int last = lastFretShown(instrument, skinOrClassical(m_openedWith.skin));
    m_page->lowFretEdit()->setRange(std::min(instrument.firstFret(), last), last);
    m_page->highFretEdit()->setRange(std::min(instrument.firstFret(), last), last);
}

void PreferencesDialog::updateDescription() {
    m_page->descriptionLabel()->setText(
        DrillTexts::description(m_page->drillTypeList()->currentIndex()));
}

// Ok is offered only for choices questions can be drawn from.
void PreferencesDialog::stabilize() {
    bool anyString = false;
    for (int stringNo = 1; stringNo <= m_page->stringsShown(); ++stringNo)
        anyString = anyString || m_page->stringBox(stringNo)->isChecked();
    QString why;
    if (!anyString)
        why = tr("Choose at least one string.");
    else if (m_page->lowFretEdit()->value() > m_page->highFretEdit()->value())
        why = tr("The low fret is above the high fret.");
    m_page->okNote()->setText(why);
    m_page->okButton()->setEnabled(why.isEmpty());
}

// A clean light look: white page, quiet group frames, blue accents.
void PreferencesDialog::applyLook() {
    ProgramLook::applyTo(*this);
    // Size the boxes with the sheet applied.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        box->ensurePolished();
        box->adjustSize();
    }
}

// The dialog is fixed in size with a close button only, but some window
// managers offer minimise for every window and, the dialog belonging to the
// main window, minimise the whole program with it, leaving nothing on the
// screen to come back to. The dialog has no minimised state: it comes back
// at once, and brings its owner back with it.
void PreferencesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (QWidget* window :
                 {parentWidget() ? parentWidget()->window() : nullptr, static_cast<QWidget*>(this)})
                if (window && window->windowState() & Qt::WindowMinimized)
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
}

// Only Ok, Cancel and the close button end the dialog: QDialog would take
// Escape as Cancel. (Enter reaches no default button: the page's buttons
// are never default.)
void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The margin around the page drags the dialog: the platform's own move
// where it has one, otherwise the dialog follows the pointer.
void PreferencesDialog::mousePressEvent(QMouseEvent* event) {
    event->accept();
    QWindow* window = windowHandle();
    if (window && window->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - pos();
}

void PreferencesDialog::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void PreferencesDialog::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

} // namespace kelvaro
