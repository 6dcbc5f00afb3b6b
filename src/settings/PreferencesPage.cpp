#include "settings/PreferencesPage.h"

#include "model/NoteNames.h"
#include "model/RangePreset.h"
#include "model/SoundingPitch.h"
#include "settings/DisplayPane.h"
#include "settings/MicrophonePane.h"
#include "settings/PracticePane.h"
#include "settings/SoundPane.h"
#include "views/DrillTexts.h"

#include <QCheckBox>
#include <QComboBox>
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

template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(left, top);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* widget = place(new QLabel(text, parent), name, left, top);
    widget->adjustSize();
    return widget;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, QRect bounds) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(bounds);
    return box;
}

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

QSpinBox* fretEdit(QWidget* parent, const char* name, QRect bounds) {
    auto* edit = new QSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(bounds);
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    edit->setAccelerated(false);
    return edit;
}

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

void PreferencesPage::createChoicesPanes() {
    m_practice = new PracticePane(this);
    m_display = new DisplayPane(this);
    m_sound = new SoundPane(this);
    m_microphone = new MicrophonePane(this);
    const std::pair<QString, ChoicesPane*> tabs[] = {
        {tr("Practice"), m_practice},
        {tr("Display"), m_display},
        {tr("Sound"), m_sound},
        {tr("Microphone"), m_microphone},
    };
    for (const auto& [text, pane] : tabs) {
        pane->setGeometry(ChoicesArea);
        addTab(text, pane);
    }
}

std::vector<ChoicesPane*> PreferencesPage::choicesPanes() const {
    return {m_practice, m_display, m_sound, m_microphone};
}

void PreferencesPage::createDrillOptions() {
    auto* box =
        groupBox(m_optionsPane, "drillOptionsGroup", tr("Drill options"), {19, 31, 321, 187});
    label(box, "drillModeLabel", tr("Drill mode"), 16, 34);
    m_drillModeList = list(box, "drillModeList", {70, 30, 145, 21},
                           entries(DrillModeCount, &DrillTexts::modeName));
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
    setOptionBox(Settings::ShowInfo,
                 checkBox(box, "showInfoBox", tr("Show this info before drill"), 8, 165));
}

void PreferencesPage::createFretRange() {
    auto* box =
        groupBox(m_optionsPane, "fretRangeGroup", tr("Fretboard range"), {19, 232, 150, 110});
    label(box, "rangeLabel", tr("Set fretboard limits"), 9, 20);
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

// Two columns of string boxes, filled column by column, starting 40 pixels
// below the top of the group. Their names follow the note-name style
// (nameStrings).
void PreferencesPage::createStrings() {
    auto* box =
        groupBox(m_optionsPane, "stringsGroup", tr("Strings available"), {173, 232, 168, 110});
    label(box, "forceStringsLabel", tr("Force selected strings"), 5, 22);
    constexpr int BoxesPerColumn = 3;
    constexpr int ColumnWidth = 82;
    constexpr int RowHeight = 22;
    for (int i = 0; i < Settings::FileStringCount; ++i) {
        const QByteArray name = "string" + QByteArray::number(i + 1) + "Box";
        m_stringBoxes[static_cast<std::size_t>(i)] =
            checkBox(box, name.constData(), QString(), 4 + (i / BoxesPerColumn) * ColumnWidth,
                     40 + (i % BoxesPerColumn) * RowHeight);
    }
    nameStrings(NoteNameStyle::English);
}

// Each string by its number and the name of its open note in the style
// the circle and the staff use, so that a German "H" string is the "H" of
// the circle.
void PreferencesPage::nameStrings(NoteNameStyle style) {
    const std::array<QString, Settings::FileStringCount> names = {
        tr("1st (High %1)"), tr("2nd (%1)"), tr("3rd (%1)"),
        tr("4th (%1)"),      tr("5th (%1)"), tr("6th (Low %1)")};
    for (int i = 0; i < Settings::FileStringCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const int pitchClass = SoundingPitch::OpenString[at] % 12;
        QCheckBox* box = m_stringBoxes[at];
        box->setText(names[at].arg(QString::fromStdString(pitchClassName(pitchClass, style))));
        box->adjustSize(); // a name of another length, in the font of the dialog's scale
    }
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

void PreferencesPage::setOptionBox(Settings::Option option, QCheckBox* box) {
    m_optionBoxes[static_cast<std::size_t>(option)] = box;
}

} // namespace kelvaro
