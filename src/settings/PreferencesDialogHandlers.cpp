// What the dialog does: its handlers, the Ok and Cancel steps, the start-up
// restore and the dialog's own window events.
#include "PreferencesDialog.h"

#include "DrillDescriptions.h"
#include "PreferencesHost.h"
#include "RangePreset.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace kelvaro {

namespace {
constexpr int DefaultDrillType = 1; // "Show note"
} // namespace

// Lists react to the user's picks only (activated); boxes to every change of
// state, by a click or by code (toggled); the high fret to every change of
// its text.
void PreferencesDialog::connectHandlers() {
    connect(m_rangeList, &QComboBox::activated, this, [this] {
        suiComboBox1Change();
        stabilize();
    });
    connect(m_drillTypeList, &QComboBox::activated, this, [this] { suiComboBox3Change(); });
    connect(m_highFret, &QSpinBox::textChanged, this, [this] { suiSpinEdit2Change(); });
    connect(m_options[SettingsRecord::LeftHandedOption], &QCheckBox::toggled, this,
            [this] { suiCheckBox2Click(); });
    connect(m_options[SettingsRecord::WhiteStaffOption], &QCheckBox::toggled, this,
            [this] { suiCheckBox5Click(); });
    connect(m_okButton, &QPushButton::clicked, this, [this] { suiButton1Click(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { suiButton2Click(); });
    for (SpinEdit* edit : {m_lowFret, m_highFret})
        connect(edit, &QSpinBox::textChanged, this, [this] { stabilize(); });
    for (QCheckBox* item : m_strings)
        connect(item, &QCheckBox::toggled, this, [this] { stabilize(); });
}

// The start-up restore: with a settings file its choices are shown, the
// stored skin applied and the Ok step run (which rewrites the file in the
// program's own form); without one the factory choices stay and nothing is
// written.
void PreferencesDialog::FormCreate() {
    UserLimits& limits = m_host.userLimits();
    if (LoadSettings(SettingsRestore::Skin::FromFile)) {
        m_host.applySkin(limits.SkinName);
        setSpinMaxima(LastFretOf(limits.SkinName));
        suiComboBox1Change();
        suiComboBox3Change();
        okStep(); // a failure here is told at the next Ok or Cancel
    } else {
        for (QCheckBox* item : m_strings)
            item->setChecked(true);
        limits.StringSet = "123456";
        setSpinMaxima(LastFretOf(limits.SkinName));
        suiComboBox1Change();
        suiComboBox3Change();
    }
    stabilize();
}

void PreferencesDialog::suiComboBox1Change() {
    m_lowFret->setEnabled(false);
    m_highFret->setEnabled(false);
    const int index = m_rangeList->currentIndex();
    UserLimits& limits = m_host.userLimits();
    int low = 0;
    int high = 0;
    if (RangePreset::lookUp(index, limits.SkinName, low, high)) {
        m_lowFret->setValue(low);
        m_highFret->setValue(high);
    } else if (index == RangePreset::CustomIndex) {
        m_lowFret->setEnabled(true);
        m_highFret->setEnabled(true);
    }
    limits.LowFret = m_lowFret->value();
    limits.HighFret = m_highFret->value();
}

void PreferencesDialog::suiSpinEdit2Change() {
    if (m_highFret->value() < m_lowFret->value())
        m_lowFret->setValue(0);
}

// With nothing selected (only code can do that) the factory drill type is
// selected, so the description, the window and the drill engine agree.
void PreferencesDialog::suiComboBox3Change() {
    if (m_drillTypeList->currentIndex() < 0)
        m_drillTypeList->setCurrentIndex(DefaultDrillType);
    const int drillType = m_drillTypeList->currentIndex();
    m_description->setText(QString::fromStdString(DrillDescriptions::of(drillType)));
    m_host.arrangeForDrillType(DrillTypeArrangement::forDrillType(drillType));
}

// A toggle: it flips the effect each time, and stays in step with the box
// because every change of the box runs it once.
void PreferencesDialog::suiCheckBox2Click() {
    UserLimits& limits = m_host.userLimits();
    limits.LeftHanded = !limits.LeftHanded;
    m_host.flipFretboardPicture();
    if (limits.LeftHanded)
        m_host.moveStartButtonToRightEdge();
    else
        m_host.moveStartButtonToLeftEdge();
    m_host.mirrorFretRects();
}

void PreferencesDialog::suiCheckBox5Click() {
    m_host.invertStaffColours();
    m_host.frameStaff(PreferencesHost::StaffFrameColour);
}

// Copies the choices into the shared limits and saves them. Choices that
// questions cannot be drawn from are mended first: no string enabled
// enables all six, a low fret above the high fret becomes 0 (the high-fret
// rule). Ok itself is disabled in those states; this catches the Ok step
// run by code (Cancel before any file exists, start-up).
bool PreferencesDialog::okStep() {
    m_prefsOpen = false;
    if (std::none_of(std::begin(m_strings), std::end(m_strings),
                     [](QCheckBox* b) { return b->isChecked(); }))
        for (QCheckBox* item : m_strings)
            item->setChecked(true);
    if (m_lowFret->value() > m_highFret->value())
        m_lowFret->setValue(0);
    UserLimits& limits = m_host.userLimits();
    limits.StringSet.clear();
    for (int i = 0; i < SettingsRecord::StringCount; ++i)
        if (m_strings[i]->isChecked())
            limits.StringSet += static_cast<char>('1' + i);
    limits.LowFret = m_lowFret->value();
    limits.HighFret = m_highFret->value();
    limits.ForceString = forceString();
    return SaveSettings();
}

// A failed save does not keep the dialog open: the choices hold for this
// session and the user is told once.
void PreferencesDialog::suiButton1Click() {
    if (!okStep())
        tellSaveFailed();
    if (isVisible())
        done(QDialog::Accepted);
}

// Puts back what the file holds (the skin on screen stays), then the range
// and drill type shown when the dialog opened, and saves.
void PreferencesDialog::suiButton2Click() {
    m_prefsOpen = false;
    LoadSettings(SettingsRestore::Skin::KeepShown);
    suiComboBox1Change();
    suiComboBox3Change();
    bool saved = okStep();
    m_rangeList->setCurrentIndex(m_rangeTag);
    suiComboBox1Change();
    m_drillTypeList->setCurrentIndex(m_drillTypeTag);
    suiComboBox3Change();
    saved = SaveSettings() && saved;
    stabilize();
    if (!saved)
        tellSaveFailed();
    if (isVisible())
        done(QDialog::Rejected);
}

void PreferencesDialog::onSkinSwitched(int lastFret) {
    setSpinMaxima(lastFret); // high first: limiting it may run the high-fret rule
    if (m_highFret->value() > lastFret)
        m_highFret->setValue(lastFret);
    suiComboBox1Change();
}

// Ok is offered only for choices questions can be drawn from.
void PreferencesDialog::stabilize() {
    QString why;
    if (std::none_of(std::begin(m_strings), std::end(m_strings),
                     [](QCheckBox* b) { return b->isChecked(); }))
        why = QStringLiteral("Choose at least one string.");
    else if (m_lowFret->value() > m_highFret->value())
        why = QStringLiteral("The low fret is above the high fret.");
    m_okNote->setText(why);
    m_okButton->setEnabled(why.isEmpty());
}

void PreferencesDialog::tellSaveFailed() {
    if (m_saveFailureNotice)
        m_saveFailureNotice(QStringLiteral("Your settings could not be saved to %1. "
                                           "Your choices stay in effect until Kelvaro is closed.")
                                .arg(m_store.filePath()));
}

void PreferencesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_prefsOpen = true;
    m_rangeTag = m_rangeList->currentIndex();
    m_drillTypeTag = m_drillTypeList->currentIndex();
    stabilize();
}

// Closing the window before Ok or Cancel counts as Cancel; closing is
// always allowed.
void PreferencesDialog::closeEvent(QCloseEvent* event) {
    if (m_prefsOpen)
        suiButton2Click();
    event->accept();
    if (isVisible())
        done(QDialog::Rejected);
}

void PreferencesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // Escape does not close the dialog
        return;
    }
    QDialog::keyPressEvent(event);
}

// The margin around the tab drags the dialog: the platform's own move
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
