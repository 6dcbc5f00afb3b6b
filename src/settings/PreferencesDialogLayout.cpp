// The controls of the preferences dialog, each at its place on the tab.
#include "PreferencesDialog.h"

#include "SpinEdit.h"
#include "TabFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kelvaro {

namespace {

// The size is in pixels because the controls stand at fixed pixel places: 8 points * 96 / 72 gives
// 10.67, rounded to 11. A size in points would grow with the screen's resolution and overrun them.
QFont dialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11); // 8 points at 96 dots per inch
    return font;
}

// Returns the widget with its own type, so creating, placing and storing can be one expression.
// Only the position is set; label() and checkBox() size the widget afterwards from its text.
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

// The order of the items is part of the settings, since recordFromControls() stores the index and
// not the text. Filling an empty list selects entry 0, so callers set another default after this
// returns.
QComboBox* list(QWidget* parent, const char* name, QRect bounds,
                std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(bounds);
    combo->setEditable(false); // pick only
    for (const char* item : items)
        combo->addItem(QString::fromLatin1(item));
    return combo;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* text, int left, int top,
                    bool checked) {
    auto* box = place(new QCheckBox(QString::fromLatin1(text), parent), name, left, top);
    box->setChecked(checked);
    box->adjustSize();
    return box;
}

SpinEdit* spinEdit(QWidget* parent, const char* name, QRect bounds) {
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(bounds);
    edit->setValue(0);
    return edit;
}

} // namespace

// The font comes first because children inherit it and adjustSize() measures with it. applyLook()
// comes last because it resizes the check boxes that exist by then.
void PreferencesDialog::createControls() {
    setFont(dialogFont());
    m_tab = new TabFrame(QStringLiteral("Options"), this);
    m_tab->setObjectName(QStringLiteral("suiTabControl1"));
    // In a client area of 370 by 500 this leaves 370 - 6 - 354 = 10 pixels on the right and 500 -
    // 5 - 486 = 9 below, a margin where a press can drag the dialog.
    m_tab->setGeometry(6, 5, 354, 486);
    createDrillOptions(m_tab);
    createFretRange(m_tab);
    createStrings(m_tab);
    createMiscSettings(m_tab);
    createButtons(m_tab);
    applyLook();
}

QGroupBox* PreferencesDialog::createDrillOptions(QWidget* tab) {
    auto* box = groupBox(tab, "suiGroupBox2", "Drill options", {19, 31, 321, 187});
    label(box, "Label4", "Drill mode", 16, 34);
    m_drillModeList = list(box, "suiComboBox2", {70, 30, 145, 21},
                           {"1min (time mode)", "2min (time mode)", "5min (time mode)",
                            "20 questions", "50 questions", "100 questions"});
    m_drillModeList->setCurrentIndex(3);
    label(box, "Label3", "Drill type", 16, 77);
    m_drillTypeList = list(box, "suiComboBox3", {70, 73, 145, 21},
                           {"Name note", "Show note", "Write note", "Flash", "Visualize"});
    // Index 1 is "Show note", the same choice as DefaultDrillType in the handlers. Selecting by
    // code emits no activated signal, so the description stays empty until suiComboBox3Change()
    // runs.
    m_drillTypeList->setCurrentIndex(1);
    m_description = new QLabel(box);
    // The style sheet in applyLook() finds this label by its object name, so the two must change
    // together.
    m_description->setObjectName(QStringLiteral("StaticText1"));
    m_description->setGeometry(16, 98, 287, 66);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // recordFromControls() and showRecord() go through all option slots without a null test, so
    // each option needs its box before either runs.
    m_options[SettingsRecord::ShowInfoOption] =
        checkBox(box, "suiCheckBox7", "Show this info before drill", 8, 165, true);
    return box;
}

QGroupBox* PreferencesDialog::createFretRange(QWidget* tab) {
    auto* box = groupBox(tab, "suiGroupBox1", "Fretboard range", {19, 232, 158, 110});
    label(box, "Label6", "Set fretboard limits", 9, 20);
    // "Custom" has to stand at RangePreset::CustomIndex, the entry for which suiComboBox1Change()
    // unlocks the fret edits.
    m_rangeList =
        list(box, "suiComboBox1", {7, 39, 137, 21},
             {"Use whole fretboard", "First 12 frets only", "1st position", "2nd position",
              "4th position", "5th position", "7th position", "9th position", "Custom"});
    m_rangeList->setCurrentIndex(2);
    label(box, "Label1", "Low fret", 7, 65);
    m_lowFret = spinEdit(box, "suiSpinEdit1", {7, 79, 49, 19});
    label(box, "Label2", "High fret", 93, 65);
    m_highFret = spinEdit(box, "suiSpinEdit2", {93, 79, 49, 19});
    return box;
}

// Two columns of string items, filled column by column, starting 40 pixels
// below the top of the group.
QGroupBox* PreferencesDialog::createStrings(QWidget* tab) {
    auto* box = groupBox(tab, "suiCheckGroup1", "Strings available", {181, 232, 160, 110});
    label(box, "Label5", "Force selected strings", 5, 22);
    // okStep() writes the digit '1' + i for box i, so this order also fixes what the digits of the
    // string set mean.
    const char* names[] = {"1st (High E)", "2nd (B)", "3rd (G)",
                           "4th (D)",      "5th (A)", "6th (Low E)"};
    constexpr int ItemsPerColumn = 3;
    constexpr int ColumnWidth = 78;
    constexpr int RowHeight = 22;
    for (int i = 0; i < SettingsRecord::StringCount; ++i) {
        const QByteArray name = "suiCheckGroup1Item" + QByteArray::number(i + 1);
        // For the 5th string i is 4: column 4 / 3 = 1 gives x = 4 + 78 = 82, and row 4 % 3 = 1
        // gives y = 40 + 22 = 62. The boxes start unchecked; FormCreate() checks them when there
        // is no settings file.
        m_strings[i] =
            checkBox(box, name.constData(), names[i], 4 + (i / ItemsPerColumn) * ColumnWidth,
                     40 + (i % ItemsPerColumn) * RowHeight, false);
    }
    return box;
}

QGroupBox* PreferencesDialog::createMiscSettings(QWidget* tab) {
    auto* box = groupBox(tab, "suiGroupBox3", "Misc settings", {19, 352, 321, 89});
    using O = SettingsRecord;
    m_options[O::ForceStringOption] = checkBox(box, "suiCheckBox1", "Force string", 8, 19, false);
    m_options[O::ForceStringOption]->setToolTip(QStringLiteral(
        "Answer must be on particular string shown next  to the note in staff view"));
    m_options[O::DoubleFlatsOption] =
        checkBox(box, "suiCheckBox4", "Allow double flats", 8, 40, false);
    m_options[O::DoubleSharpsOption] =
        checkBox(box, "suiCheckBox3", "Allow double sharps", 8, 61, false);
    // The handlers of this box and the left-handed one flip an effect instead of setting it, so
    // box and effect have to start in the same state. Both boxes begin unchecked.
    m_options[O::WhiteStaffOption] = checkBox(box, "suiCheckBox5", "White staff", 184, 19, false);
    m_options[O::LeftHandedOption] =
        checkBox(box, "suiCheckBox2", "Left handed fretboard", 184, 40, false);
    m_options[O::ShakeOption] =
        checkBox(box, "suiCheckBox6", "Shake on wrong answer", 184, 60, true);
    return box;
}

void PreferencesDialog::createButtons(QWidget* tab) {
    m_okButton = new QPushButton(QStringLiteral("Ok"), tab);
    m_okButton->setObjectName(QStringLiteral("suiButton1"));
    m_okButton->setGeometry(172, 448, 80, 27);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), tab);
    m_cancelButton->setObjectName(QStringLiteral("suiButton2"));
    m_cancelButton->setGeometry(260, 448, 80, 27);
    // Neither Enter nor Escape closes the dialog.
    for (QPushButton* button : {m_okButton, m_cancelButton}) {
        // Qt makes push buttons in a dialog auto-default, which would let Enter press one while a
        // list or an edit has the focus.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_okNote = new QLabel(tab);
    m_okNote->setObjectName(QStringLiteral("okNote"));
    // The note ends at 19 + 148 = 167, 5 pixels before Ok, and wraps there. stabilize() fills it
    // with the reason why Ok is disabled and empties it otherwise.
    m_okNote->setGeometry(19, 444, 148, 36);
    m_okNote->setWordWrap(true);
    m_okNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// A clean light look: white page, quiet group frames, blue accents.
void PreferencesDialog::applyLook() {
    setStyleSheet(QStringLiteral(R"(
        QDialog { background: #eceef2; }
        QGroupBox {
            border: 1px solid #c3c8d0; border-radius: 4px;
            margin-top: 6px; background: #fbfcfd;
        }
        QGroupBox::title {
            subcontrol-origin: margin; subcontrol-position: top left;
            left: 8px; padding: 0 3px; color: #23406e; background: white;
        }
        QLabel#StaticText1 { color: #1c4fb5; }
        QLabel#okNote { color: #b3261e; }
        QCheckBox { spacing: 3px; }
        QPushButton {
            border: 1px solid #686868; border-radius: 3px; padding: 2px 8px;
            background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e3e6eb);
        }
        QPushButton:hover { border-color: #3b6fc9; }
        QPushButton:pressed { background: #d6dbe3; }
        QPushButton:disabled { color: #9aa0a8; border-color: #b9bec6; background: #f1f2f4; }
    )"));
    // Size the boxes with the sheet applied; the tight gap between box and
    // text keeps "1st (High E)" clear of the second column and lets "Shake on
    // wrong answer" fit its group.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        // Polishing applies the sheet now instead of at the first show, so the size measured next
        // already counts the 3 pixel spacing.
        box->ensurePolished();
        box->adjustSize();
    }
}

} // namespace kelvaro
