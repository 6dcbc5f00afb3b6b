#include "PreferencesTestSupport.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

class PreferencesDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<PreferencesDialog> create() {
        auto dialog = std::make_unique<PreferencesDialog>(host, SettingsStore(folder.path()));
        dialog->setSaveFailureNotice([this](const QString& text) { notices.append(text); });
        return dialog;
    }
    void open(PreferencesDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    static void pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index); // as a pick by the user
    }
    QCheckBox* option(PreferencesDialog& d, SettingsRecord::Option o) { return d.optionBox(o); }

    FakeHost host;
    SettingsFolder folder;
    QStringList notices;
};

TEST_F(PreferencesDialogTest, ControlsStandAtTheirPlacesWithTheirTexts) {
    auto dialog = create();
    EXPECT_EQ(dialog->windowTitle(), "Kelvaro Preferences");
    EXPECT_EQ(dialog->size(), QSize(370, 500));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const struct {
        const char* name;
        QRect bounds; // width and height 0: only the place is given
        const char* text;
    } cases[] = {
        {"suiTabControl1", {6, 5, 354, 486}, ""},
        {"suiGroupBox2", {19, 31, 321, 187}, "Drill options"},
        {"suiGroupBox1", {19, 232, 158, 110}, "Fretboard range"},
        {"suiCheckGroup1", {181, 232, 160, 110}, "Strings available"},
        {"suiGroupBox3", {19, 352, 321, 89}, "Misc settings"},
        {"suiComboBox2", {70, 30, 145, 21}, "20 questions"},
        {"suiComboBox3", {70, 73, 145, 21}, "Show note"},
        {"suiComboBox1", {7, 39, 137, 21}, "1st position"},
        {"suiSpinEdit1", {7, 79, 49, 19}, ""},
        {"suiSpinEdit2", {93, 79, 49, 19}, ""},
        {"StaticText1", {16, 98, 287, 66}, ""},
        {"Label4", {16, 34, 0, 0}, "Drill mode"},
        {"Label3", {16, 77, 0, 0}, "Drill type"},
        {"Label6", {9, 20, 0, 0}, "Set fretboard limits"},
        {"Label1", {7, 65, 0, 0}, "Low fret"},
        {"Label2", {93, 65, 0, 0}, "High fret"},
        {"Label5", {5, 22, 0, 0}, "Force selected strings"},
        {"suiCheckBox7", {8, 165, 0, 0}, "Show this info before drill"},
        {"suiCheckBox1", {8, 19, 0, 0}, "Force string"},
        {"suiCheckBox4", {8, 40, 0, 0}, "Allow double flats"},
        {"suiCheckBox3", {8, 61, 0, 0}, "Allow double sharps"},
        {"suiCheckBox5", {184, 19, 0, 0}, "White staff"},
        {"suiCheckBox2", {184, 40, 0, 0}, "Left handed fretboard"},
        {"suiCheckBox6", {184, 60, 0, 0}, "Shake on wrong answer"},
        {"suiButton1", {172, 448, 80, 27}, "Ok"},
        {"suiButton2", {260, 448, 80, 27}, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        if (c.bounds.width() > 0) {
            EXPECT_EQ(widget->geometry(), c.bounds);
        } else {
            EXPECT_EQ(widget->pos(), c.bounds.topLeft());
        }
        QString text;
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            text = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            text = combo->currentText();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && c.name[0] == 'L')
            text = label->text();
        if (*c.text) {
            EXPECT_EQ(text, QString::fromLatin1(c.text));
        }
        // Only "Force string" has a hint.
        if (QLatin1String(c.name) != QLatin1String("suiCheckBox1")) {
            EXPECT_TRUE(widget->toolTip().isEmpty());
        }
    }
    EXPECT_EQ(option(*dialog, SettingsRecord::ForceStringOption)->toolTip(),
              "Answer must be on particular string shown next  to the note in staff view");
    const QStringList strings = {"1st (High E)", "2nd (B)", "3rd (G)",
                                 "4th (D)",      "5th (A)", "6th (Low E)"};
    for (int i = 1; i <= 6; ++i) {
        auto* item = dialog->findChild<QCheckBox*>(QStringLiteral("suiCheckGroup1Item%1").arg(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), strings[i - 1]);
        EXPECT_EQ(item->parentWidget()->objectName(), "suiCheckGroup1");
        EXPECT_GE(item->y(), 40);
    }
    EXPECT_EQ(dialog->rangeList()->count(), 9);
    EXPECT_EQ(dialog->rangeList()->itemText(8), "Custom");
    EXPECT_EQ(dialog->drillModeList()->itemText(0), "1min (time mode)");
    EXPECT_EQ(dialog->drillTypeList()->itemText(4), "Visualize");
    EXPECT_FALSE(dialog->okButton()->autoDefault());
    EXPECT_FALSE(dialog->cancelButton()->autoDefault());
}

TEST_F(PreferencesDialogTest, DrillTypeShowsItsDescriptionAndArrangesTheWindow) {
    auto dialog = create();
    const struct {
        int type;
        const char* description;
        DrillTypeArrangement arrangement; // fretboard shown, enabled, staff, circle, grip on window
    } cases[] = {
        {0,
         "Name a note shown on the fretboard by clicking it's name in the notes circle.",
         {true, false, false, true, false}},
        {1,
         "A note is shown in the staff view. Click the co-responding position on the fretboard. If "
         "\"Force string\" option is checked you must click the note on particular string shown "
         "next "
         "to the note.",
         {true, true, true, false, false}},
        {2,
         "Write a note shown on the fretboard by moving mouse up and down in the staff view. Move "
         "left "
         "from the note for 'flat' sign ot right for 'sharp' sign. Click once to confirm your "
         "answer.",
         {true, true, true, false, false}},
        {3,
         "A note is shown in the staff view just for a moment. Click it's value on the fretboard. "
         "It "
         "develops short time memory which is essential for advanced sight reading.",
         {true, true, true, false, false}},
        {4,
         "This drill is boring but really helps to learn the fretboard. A question is shown and "
         "you need "
         "to click note name as an answer but you don't have picture of the fretboard to assist "
         "you-you "
         "must imagine it.",
         {false, false, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pick(dialog->drillTypeList(), c.type);
        EXPECT_EQ(dialog->descriptionText()->text(), QString::fromLatin1(c.description));
        EXPECT_EQ(host.arrangement, c.arrangement);
        EXPECT_EQ(dialog->drillTypeIndex(), c.type);
    }
    // Nothing selected falls back to the factory drill type.
    dialog->drillTypeList()->setCurrentIndex(-1);
    dialog->suiComboBox3Change();
    EXPECT_EQ(dialog->drillTypeIndex(), 1);
    EXPECT_TRUE(dialog->descriptionText()->text().startsWith("A note is shown in the staff view."));
    EXPECT_EQ(host.arrangement, DrillTypeArrangement::forDrillType(1));
}

TEST_F(PreferencesDialogTest, RangePresetsSetTheSpinEditsAndTheLimits) {
    auto dialog = create();
    const struct {
        int index;
        const char* skin;
        int low;
        int high;
    } cases[] = {
        {0, "classical", 0, 19}, {0, "fender", 0, 22},    {1, "classical", 0, 12},
        {2, "classical", 0, 4},  {3, "classical", 2, 5},  {4, "classical", 4, 7},
        {5, "classical", 5, 8},  {6, "classical", 7, 10}, {7, "classical", 9, 12},
        {2, "fender", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        host.limits.SkinName = c.skin;
        dialog->onSkinSwitched(LastFretOf(c.skin));
        pick(dialog->rangeList(), c.index);
        EXPECT_EQ(dialog->lowFretEdit()->value(), c.low);
        EXPECT_EQ(dialog->highFretEdit()->value(), c.high);
        EXPECT_EQ(host.limits.LowFret, c.low);
        EXPECT_EQ(host.limits.HighFret, c.high);
        EXPECT_FALSE(dialog->lowFretEdit()->isEnabled());
        EXPECT_FALSE(dialog->highFretEdit()->isEnabled());
    }
    // "Custom" keeps the values shown and lets the user change them.
    pick(dialog->rangeList(), 8);
    EXPECT_TRUE(dialog->lowFretEdit()->isEnabled());
    EXPECT_EQ(dialog->highFretEdit()->value(), 4);
    dialog->highFretEdit()->setValue(9);
    EXPECT_EQ(host.limits.HighFret, 4); // typed values reach the limits through Ok
}

TEST_F(PreferencesDialogTest, TheHighFretRuleAndTheChoicesOkRefuses) {
    auto dialog = create();
    open(*dialog);
    pick(dialog->rangeList(), 8);
    dialog->highFretEdit()->setValue(12);
    dialog->lowFretEdit()->setValue(9);
    dialog->highFretEdit()->setValue(7); // below the low fret
    EXPECT_EQ(dialog->lowFretEdit()->value(), 0);
    EXPECT_TRUE(dialog->okButton()->isEnabled());

    dialog->lowFretEdit()->setValue(10); // nothing watches the low fret...
    EXPECT_EQ(dialog->highFretEdit()->value(), 7);
    EXPECT_FALSE(dialog->okButton()->isEnabled()); // ...but Ok will not store it
    EXPECT_EQ(dialog->okNote()->text(), "The low fret is above the high fret.");
    dialog->lowFretEdit()->setValue(3);
    EXPECT_TRUE(dialog->okButton()->isEnabled());
    EXPECT_TRUE(dialog->okNote()->text().isEmpty());

    for (int i = 1; i <= 6; ++i)
        dialog->stringItem(i)->setChecked(false);
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    EXPECT_EQ(dialog->okNote()->text(), "Choose at least one string.");
    dialog->stringItem(5)->setChecked(true);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(host.limits.StringSet, "5");
    EXPECT_EQ(host.limits.LowFret, 3);
    EXPECT_EQ(host.limits.HighFret, 7);
    EXPECT_EQ(folder.lines()[1], "5");
}

TEST_F(PreferencesDialogTest, ControlsRunTheirHandlersLikeTheProgramExpects) {
    auto dialog = create();
    // A box set by code runs its toggle only when its state changes.
    auto* leftHanded = option(*dialog, SettingsRecord::LeftHandedOption);
    leftHanded->setChecked(false);
    EXPECT_FALSE(host.limits.LeftHanded);
    leftHanded->setChecked(true);
    EXPECT_TRUE(host.limits.LeftHanded);
    EXPECT_TRUE(host.pictureFlipped && host.rectsMirrored && host.startAtRight);
    leftHanded->setChecked(true);
    EXPECT_TRUE(host.pictureFlipped);
    leftHanded->setChecked(false);
    EXPECT_FALSE(host.limits.LeftHanded || host.pictureFlipped || host.rectsMirrored ||
                 host.startAtRight);
    auto* whiteStaff = option(*dialog, SettingsRecord::WhiteStaffOption);
    whiteStaff->setChecked(true);
    EXPECT_TRUE(host.staffInverted);
    EXPECT_EQ(host.frameColour, 93120u);

    // A list index set by code runs no handler.
    dialog->drillTypeList()->setCurrentIndex(4);
    EXPECT_EQ(host.arrangement, DrillTypeArrangement::forDrillType(1));
    dialog->rangeList()->setCurrentIndex(0);
    EXPECT_EQ(host.limits.HighFret, 4);

    // A spin edit limits a value set by code once its range is set.
    SpinEdit edit;
    edit.setValue(40);
    EXPECT_EQ(edit.value(), 40);
    edit.setLimits(0, 19);
    EXPECT_EQ(edit.value(), 19);
    int changes = 0;
    QObject::connect(&edit, &QSpinBox::textChanged, &edit, [&] { ++changes; });
    edit.setValue(-5);
    edit.setValue(0);
    EXPECT_EQ(edit.value(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(PreferencesDialogTest, SkinSwitchLimitsTheFretsAndAppliesTheRangeAgain) {
    auto dialog = create();
    host.limits.SkinName = "fender";
    dialog->onSkinSwitched(22);
    pick(dialog->rangeList(), 8);
    dialog->highFretEdit()->setValue(22);
    dialog->lowFretEdit()->setValue(20);
    host.limits.SkinName = "classical";
    dialog->onSkinSwitched(19);
    EXPECT_EQ(dialog->highFretEdit()->value(), 19);
    EXPECT_EQ(dialog->lowFretEdit()->value(), 0); // the high-fret rule
    EXPECT_EQ(dialog->highFretEdit()->maximum(), 19);
    EXPECT_EQ(dialog->lowFretEdit()->maximum(), 19);
    EXPECT_EQ(host.limits.HighFret, 19);
    pick(dialog->rangeList(), 0);
    host.limits.SkinName = "fender";
    dialog->onSkinSwitched(22);
    EXPECT_EQ(host.limits.HighFret, 22);
}

TEST_F(PreferencesDialogTest, EscapeDoesNotCloseButTheCloseButtonActsAsCancel) {
    auto dialog = create();
    open(*dialog);
    EXPECT_TRUE(dialog->prefsOpen());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());

    pick(dialog->drillTypeList(), 4);
    option(*dialog, SettingsRecord::WhiteStaffOption)->setChecked(true);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->prefsOpen());
    // First run: the list goes back, the option box stays and is saved.
    EXPECT_EQ(dialog->drillTypeIndex(), 1);
    EXPECT_EQ(host.arrangement, DrillTypeArrangement::forDrillType(1));
    EXPECT_EQ(folder.lines()[11], "-1");
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(PreferencesDialogTest, TheMarginDragsTheDialog) {
    auto dialog = create();
    open(*dialog);
    const QPoint start = dialog->pos();
    QTest::mousePress(dialog.get(), Qt::LeftButton, {}, {2, 200});
    QMouseEvent move(QEvent::MouseMove, QPointF(32, 220), dialog->mapToGlobal(QPointF(32, 220)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(dialog.get(), &move);
    QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, {32, 220});
    EXPECT_EQ(dialog->pos(), start + QPoint(30, 20));
    // A press on the tab's page does not drag.
    QTest::mousePress(dialog->findChild<QWidget*>("suiTabControl1"), Qt::LeftButton, {},
                      {100, 300});
    EXPECT_EQ(dialog->pos(), start + QPoint(30, 20));
}

} // namespace
