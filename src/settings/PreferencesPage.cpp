/*
 * Builds the tabbed page of the preferences: an Options tab with controls at fixed design
 * coordinates, five further panes that share one area, and the Ok and Cancel buttons below them.
 * The constructor makes the Options pane first, because the groups are created as its children.
 * The controls are kept in members for other code to fill and read; nothing here connects a signal
 * or loads a setting. The string boxes are the part that changes later: they are created once, and
 * showStrings() renames, hides and rearranges them for an instrument.
 */
#include "settings/PreferencesPage.h"

#include "model/NoteNames.h"
#include "model/RangePreset.h"
#include "settings/DisplayPane.h"
#include "settings/InstrumentPane.h"
#include "settings/MicrophonePane.h"
#include "settings/PracticePane.h"
#include "settings/SoundPane.h"
#include "settings/StringNames.h"
#include "views/DrillTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kelvaro {

namespace {

// The entries of the range list, by RangePreset index.
constexpr std::array<const char*, RangePreset::Count> RangeNames = {
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "Use whole fretboard"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "First 12 frets only"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "1st position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "2nd position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "4th position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "5th position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "7th position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "9th position"),
    QT_TRANSLATE_NOOP("kelvaro::PreferencesPage", "Custom")};

// Gives back the widget with its own type, so that label() and checkBox() can create and place it
// in one expression. The size is left to them, since it depends on the text.
template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(left, top);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* widget = place(new QLabel(text, parent), name, left, top);
    // The text is translated, so its width is not known in advance. No layout manages the label,
    // and without this it would keep Qt's default size.
    widget->adjustSize();
    return widget;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, QRect bounds) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(bounds);
    return box;
}

// An entry's position is its meaning: the lists are filled in index order, so the current index
// can be used directly as the drill mode, drill type or range.
QComboBox* list(QWidget* parent, const char* name, QRect bounds, const QStringList& entries) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(bounds);
    combo->setEditable(false); // pick only
    combo->addItems(entries);
    return combo;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* box = place(new QCheckBox(text, parent), name, left, top);
    box->adjustSize();
    return box;
}

// The limits are not set here, so until someone sets them the edit has QSpinBox's own range of 0
// to 99.
QSpinBox* fretEdit(QWidget* parent, const char* name, QRect bounds) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(bounds);
    // A number left unfinished below the minimum goes to the nearest limit, not back to the
    // previous value as Qt does by default. With limits 3 to 22, a typed 1 becomes 3 when the edit
    // loses the focus.
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    edit->setAccelerated(false);
    return edit;
}

// Text is anything callable with an index that gives a QString, such as a function pointer or a
// lambda. The text for i lands at position i, and a count of 0 gives an empty list.
template <typename Text> QStringList entries(int count, Text text) {
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(text(i));
    return result;
}

} // namespace

namespace {
// The options are placed in the frame's own coordinates; the other tabs lay
// out their controls inside this area.
constexpr QRect OptionsArea(0, 0, 354, 442);
// The panes end at 34 + 400 = 434, above the note at 444 and the buttons at 448, so these stay
// clear of a pane's controls.
constexpr QRect ChoicesArea(19, 34, 322, 400);
} // namespace

PreferencesPage::PreferencesPage(QWidget* parent) : TabFrame(parent) {
    setObjectName(QStringLiteral("optionsPage"));
    m_optionsPane = new QWidget(this);
    m_optionsPane->setObjectName(QStringLiteral("optionsPane"));
    m_optionsPane->setGeometry(OptionsArea);
    createDrillOptions();
    createFretRange();
    createStrings();
    createMiscSettings();
    addTab(tr("Options"), m_optionsPane);
    createChoicesPanes();
    createButtons();
}

// The page is the parent of the panes and so deletes them. A new pane needs an entry in the table
// below and one in choicesPanes().
void PreferencesPage::createChoicesPanes() {
    m_instrument = new InstrumentPane(this);
    m_practice = new PracticePane(this);
    m_display = new DisplayPane(this);
    m_sound = new SoundPane(this);
    m_microphone = new MicrophonePane(this);
    const std::pair<QString, ChoicesPane*> tabs[] = {
        {tr("Instrument"), m_instrument}, {tr("Practice"), m_practice},
        {tr("Display"), m_display},       {tr("Sound"), m_sound},
        {tr("Microphone"), m_microphone},
    };
    for (const auto& [text, pane] : tabs) {
        pane->setGeometry(ChoicesArea);
        addTab(text, pane);
    }
}

// The pointers are borrowed, as the page keeps ownership. The list is written by hand in the order
// of the tabs, and it is valid only after createChoicesPanes() has run.
std::vector<ChoicesPane*> PreferencesPage::choicesPanes() const {
    return {m_instrument, m_practice, m_display, m_sound, m_microphone};
}

void PreferencesPage::createDrillOptions() {
    auto* box =
        groupBox(m_optionsPane, "drillOptionsGroup", tr("Drill options"), {19, 31, 321, 187});
    label(box, "drillModeLabel", tr("Drill mode"), 16, 34);
    m_drillModeList = list(box, "drillModeList", {70, 30, 145, 21},
                           entries(DrillModeCount, &DrillTexts::modeName));
    // The label beside the list is not tied to it as a buddy, so a screen reader needs the name
    // set here.
    m_drillModeList->setAccessibleName(tr("Drill mode"));
    label(box, "drillTypeLabel", tr("Drill type"), 16, 77);
    m_drillTypeList = list(box, "drillTypeList", {70, 73, 145, 21},
                           entries(DrillTypeCount, &DrillTexts::typeName));
    m_drillTypeList->setAccessibleName(tr("Drill type"));
    m_descriptionLabel = new QLabel(box);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setGeometry(16, 98, 287, 66);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box starts unchecked like the other option boxes; its state has to come from the
    // settings shown later.
    setOptionBox(Settings::ShowInfo,
                 checkBox(box, "showInfoBox", tr("Show this info before drill"), 8, 165));
}

void PreferencesPage::createFretRange() {
    auto* box =
        groupBox(m_optionsPane, "fretRangeGroup", tr("Fretboard range"), {19, 232, 150, 110});
    label(box, "rangeLabel", tr("Set fretboard limits"), 9, 20);
    // RangeNames only marks its texts for translation; tr() looks them up here, when the page is
    // built. The context written in that table therefore has to match the one this tr() uses.
    m_rangeList = list(box, "rangeList", {7, 39, 137, 21}, entries(RangePreset::Count, [](int i) {
                           return tr(RangeNames[static_cast<std::size_t>(i)]);
                       }));
    m_rangeList->setAccessibleName(tr("Set fretboard limits"));
    label(box, "lowFretLabel", tr("Low fret"), 7, 65);
    m_lowFretEdit = fretEdit(box, "lowFretEdit", {7, 79, 49, 19});
    m_lowFretEdit->setAccessibleName(tr("Low fret"));
    label(box, "highFretLabel", tr("High fret"), 85, 65);
    m_highFretEdit = fretEdit(box, "highFretEdit", {85, 79, 49, 19});
    m_highFretEdit->setAccessibleName(tr("High fret"));
}

// Two columns of string boxes, filled column by column, below the caption.
// Up to six strings take three rows, as the six of a guitar always have; a
// seventh and eighth make four closer rows in the same room. The rows
// share the area's height at every scale (a layout keeps them, not
// DesignPlaces).
void PreferencesPage::createStrings() {
    auto* box =
        groupBox(m_optionsPane, "stringsGroup", tr("Strings available"), {173, 232, 168, 110});
    label(box, "forceStringsLabel", tr("Force selected strings"), 5, 22);
    m_stringArea = new QWidget(box);
    m_stringArea->setObjectName(QStringLiteral("stringBoxes"));
    m_stringArea->setGeometry(2, 37, 164, 70);
    // Passing the area to the constructor installs the grid as its layout, which is how
    // showStrings() gets it back through layout().
    auto* grid = new QGridLayout(m_stringArea);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // All the boxes an instrument can need are made once, without text or place. Changing the
    // instrument later only shows or hides them, so pointers to them stay valid.
    for (int i = 0; i < Settings::StringCount; ++i) {
        const QByteArray name = "string" + QByteArray::number(i + 1) + "Box";
        auto* stringBox = new QCheckBox(m_stringArea);
        stringBox->setObjectName(QString::fromLatin1(name));
        // Never narrower than its name; the columns share what is left.
        stringBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_stringBoxes[static_cast<std::size_t>(i)] = stringBox;
    }
    // Needs the grid and all the boxes, so it comes last. It gives the boxes their first texts and
    // places, those of a standard guitar.
    showStrings(Instrument::standardGuitar(), NoteNameStyle::English);
}

// Each string by its number and the name of its open note in the style
// the circle and the staff use, so that a German "H" string is the "H" of
// the circle. "High" and "Low" tell an outer string from another string of
// the same name, as a guitar's two E strings; where they are the highest
// and the lowest (not a ukulele's re-entrant fourth string).
void PreferencesPage::showStrings(const Instrument& instrument, NoteNameStyle style) {
    // The texts are whole phrases and not an ordinal joined to a name, so that a translation can
    // choose its own word order.
    const std::array<QString, Settings::StringCount> names = {
        tr("1st (%1)"), tr("2nd (%1)"), tr("3rd (%1)"), tr("4th (%1)"),
        tr("5th (%1)"), tr("6th (%1)"), tr("7th (%1)"), tr("8th (%1)")};
    const std::array<QString, Settings::StringCount> lowNames = {
        QString(),          QString(),          QString(),          tr("4th (Low %1)"),
        tr("5th (Low %1)"), tr("6th (Low %1)"), tr("7th (Low %1)"), tr("8th (Low %1)")};
    const int count = instrument.strings();
    const QStringList notes = openStringNames(instrument.openMidi, style);
    // The count includes the string itself, so more than 1 means another string has the same name.
    // On a standard guitar this gives "1st (High E)" and "6th (Low E)", while the second string is
    // plain "2nd (B)".
    const auto shared = [&](int i) { return notes.count(notes[i]) > 1; };
    // Compares pitches, since the first string need not be the highest. The instrument must have
    // at least one string, or there is no maximum to read.
    const bool highFirst =
        instrument.openMidiOf(1) ==
        *std::max_element(instrument.openMidi.begin(), instrument.openMidi.end());
    const bool lowLast = instrument.openMidiOf(count) == instrument.lowestMidi();
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        QString text = names[at];
        if (i == 0 && highFirst && shared(i))
            text = tr("1st (High %1)");
        else if (i == count - 1 && lowLast && shared(i))
            text = lowNames[at];
        m_stringBoxes[at]->setText(text.arg(notes[i]));
    }
    // The texts above are renewed on every call, because the tuning or the note style can change
    // while the count stays. The grid depends on the count alone.
    if (count == m_stringsShown)
        return;
    m_stringsShown = count;
    auto* grid = static_cast<QGridLayout*>(m_stringArea->layout());
    // takeAt() hands over the layout item, which must be deleted here. The item does not own its
    // check box, so the box and its state survive.
    while (grid->count() > 0)
        delete grid->takeAt(0);
    // Rounds up, so an odd string goes to the first column: 7 strings give 4 rows, and i = 5 lands
    // in row 5 % 4 = 1, column 5 / 4 = 1.
    const int perColumn = (count + 1) / 2;
    for (int i = 0; i < Settings::StringCount; ++i) {
        QCheckBox* stringBox = m_stringBoxes[static_cast<std::size_t>(i)];
        stringBox->setVisible(i < count);
        if (i < count)
            grid->addWidget(stringBox, i % perColumn, i / perColumn,
                            Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Never fewer than three rows' room: four strings stand as two of a
    // guitar's six do, not spread over the whole height.
    const int rows = std::max(3, perColumn);
    // Visits rows that are no longer used as well. Going from eight strings to six, the fourth row
    // must return to stretch 0, or it would keep a quarter of the height while empty.
    for (int row = 0; row < Settings::StringCount / 2; ++row)
        grid->setRowStretch(row, row < rows ? 1 : 0);
    // Equal stretch shares out the width left over once both columns have room for their longest
    // name.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void PreferencesPage::createMiscSettings() {
    auto* box = groupBox(m_optionsPane, "miscGroup", tr("Misc settings"), {19, 352, 321, 89});
    auto* forceString = checkBox(box, "forceStringBox", tr("Force string"), 8, 19);
    forceString->setToolTip(
        tr("Answer must be on particular string shown next to the note in staff view"));
    setOptionBox(Settings::ForceString, forceString);
    setOptionBox(Settings::DoubleFlats,
                 checkBox(box, "doubleFlatsBox", tr("Allow double flats"), 8, 40));
    setOptionBox(Settings::DoubleSharps,
                 checkBox(box, "doubleSharpsBox", tr("Allow double sharps"), 8, 61));
    setOptionBox(Settings::WhiteStaff, checkBox(box, "whiteStaffBox", tr("White staff"), 180, 19));
    setOptionBox(Settings::LeftHanded,
                 checkBox(box, "leftHandedBox", tr("Left handed fretboard"), 180, 40));
    setOptionBox(Settings::Shake, checkBox(box, "shakeBox", tr("Shake on wrong answer"), 180, 60));
}

// The buttons and the note are children of the page and not of a pane, so they do not belong to
// any one tab.
void PreferencesPage::createButtons() {
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(172, 448, 80, 27);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setGeometry(260, 448, 80, 27);
    // Enter must not close the dialog through a focused button.
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_okNote = new QLabel(this);
    m_okNote->setObjectName(QStringLiteral("okNote"));
    m_okNote->setGeometry(19, 444, 148, 36);
    m_okNote->setWordWrap(true);
    m_okNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// The option's value is the index of its box, so it must lie within the array. A second call for
// the same option replaces the pointer only; the box stays with its parent.
void PreferencesPage::setOptionBox(Settings::Option option, QCheckBox* box) {
    m_optionBoxes[static_cast<std::size_t>(option)] = box;
}

} // namespace kelvaro
