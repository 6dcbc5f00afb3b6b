#include "PreferencesPage.h"

#include "DisplayPane.h"
#include "DrillTexts.h"
#include "MicrophonePane.h"
#include "PracticePane.h"
#include "RangePreset.h"
#include "SoundPane.h"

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
    "Use whole fretboard", "First 12 frets only", "1st position", "2nd position", "4th position",
    "5th position",        "7th position",        "9th position", "Custom"};

template <typename Widget> Widget* place(Widget* widget, const char* name, int left, int top) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->move(left, top);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* widget = place(new QLabel(QString::fromLatin1(text), parent), name, left, top);
    widget->adjustSize();
    return widget;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const char* title, QRect bounds) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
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

QCheckBox* checkBox(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* box = place(new QCheckBox(QString::fromLatin1(text), parent), name, left, top);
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
    addTab(QStringLiteral("Options"), m_optionsPane);
    createChoicesPanes();
    createButtons();
}

void PreferencesPage::createChoicesPanes() {
    m_practice = new PracticePane(this);
    m_display = new DisplayPane(this);
    m_sound = new SoundPane(this);
    m_microphone = new MicrophonePane(this);
    const std::pair<QString, ChoicesPane*> tabs[] = {
        {QStringLiteral("Practice"), m_practice},
        {QStringLiteral("Display"), m_display},
        {QStringLiteral("Sound"), m_sound},
        {QStringLiteral("Microphone"), m_microphone},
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
    auto* box = groupBox(m_optionsPane, "drillOptionsGroup", "Drill options", {19, 31, 321, 187});
    label(box, "drillModeLabel", "Drill mode", 16, 34);
    m_drillModeList = list(box, "drillModeList", {70, 30, 145, 21},
                           entries(DrillModeCount, &DrillTexts::modeName));
    label(box, "drillTypeLabel", "Drill type", 16, 77);
    m_drillTypeList = list(box, "drillTypeList", {70, 73, 145, 21},
                           entries(DrillTypeCount, &DrillTexts::typeName));
    m_descriptionLabel = new QLabel(box);
    m_descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    m_descriptionLabel->setGeometry(16, 98, 287, 66);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setOptionBox(Settings::ShowInfo,
                 checkBox(box, "showInfoBox", "Show this info before drill", 8, 165));
}

void PreferencesPage::createFretRange() {
    auto* box = groupBox(m_optionsPane, "fretRangeGroup", "Fretboard range", {19, 232, 158, 110});
    label(box, "rangeLabel", "Set fretboard limits", 9, 20);
    m_rangeList = list(box, "rangeList", {7, 39, 137, 21}, entries(RangePreset::Count, [](int i) {
                           return QString::fromLatin1(RangeNames[static_cast<std::size_t>(i)]);
                       }));
    label(box, "lowFretLabel", "Low fret", 7, 65);
    m_lowFretEdit = fretEdit(box, "lowFretEdit", {7, 79, 49, 19});
    label(box, "highFretLabel", "High fret", 93, 65);
    m_highFretEdit = fretEdit(box, "highFretEdit", {93, 79, 49, 19});
}

// Two columns of string boxes, filled column by column, starting 40 pixels
// below the top of the group.
void PreferencesPage::createStrings() {
    auto* box = groupBox(m_optionsPane, "stringsGroup", "Strings available", {181, 232, 160, 110});
    label(box, "forceStringsLabel", "Force selected strings", 5, 22);
    constexpr std::array<const char*, Settings::StringCount> names = {
        "1st (High E)", "2nd (B)", "3rd (G)", "4th (D)", "5th (A)", "6th (Low E)"};
    constexpr int BoxesPerColumn = 3;
    constexpr int ColumnWidth = 78;
    constexpr int RowHeight = 22;
    for (int i = 0; i < Settings::StringCount; ++i) {
        const QByteArray name = "string" + QByteArray::number(i + 1) + "Box";
        m_stringBoxes[static_cast<std::size_t>(i)] =
            checkBox(box, name.constData(), names[static_cast<std::size_t>(i)],
                     4 + (i / BoxesPerColumn) * ColumnWidth, 40 + (i % BoxesPerColumn) * RowHeight);
    }
}

void PreferencesPage::createMiscSettings() {
    auto* box = groupBox(m_optionsPane, "miscGroup", "Misc settings", {19, 352, 321, 89});
    auto* forceString = checkBox(box, "forceStringBox", "Force string", 8, 19);
    forceString->setToolTip(QStringLiteral(
        "Answer must be on particular string shown next  to the note in staff view"));
    setOptionBox(Settings::ForceString, forceString);
    setOptionBox(Settings::DoubleFlats,
                 checkBox(box, "doubleFlatsBox", "Allow double flats", 8, 40));
    setOptionBox(Settings::DoubleSharps,
                 checkBox(box, "doubleSharpsBox", "Allow double sharps", 8, 61));
    setOptionBox(Settings::WhiteStaff, checkBox(box, "whiteStaffBox", "White staff", 184, 19));
    setOptionBox(Settings::LeftHanded,
                 checkBox(box, "leftHandedBox", "Left handed fretboard", 184, 40));
    setOptionBox(Settings::Shake, checkBox(box, "shakeBox", "Shake on wrong answer", 184, 60));
}

void PreferencesPage::createButtons() {
    m_okButton = new QPushButton(QStringLiteral("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(172, 448, 80, 27);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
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
