#pragma once

#include "PreferenceSource.h"
#include "SettingsRecord.h"
#include "SettingsRestore.h"
#include "SettingsStore.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kelvaro {

class PreferencesHost;
class SpinEdit;
class TabFrame;

// The preferences dialog: the single store of the user's choices. The drill
// engine and the views ask it (PreferenceSource) when they need a choice;
// its Ok step and range handler copy the fret range, the strings and the
// forced-string flag into the shared limits; it reads and writes the
// settings file. Creating it restores the saved settings.
class PreferencesDialog : public QDialog, public PreferenceSource {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 370;
    static constexpr int ClientHeight = 500;

    PreferencesDialog(PreferencesHost& host, SettingsStore store, QWidget* parent = nullptr);

    // PreferenceSource.
    int drillModeIndex() const override;
    int drillTypeIndex() const override;
    bool allowDoubleSharps() const override;
    bool allowDoubleFlats() const override;
    bool shakeOnWrongAnswer() const override;
    bool showInfoBeforeDrill() const override;
    std::string drillModeText() const override;
    std::string drillTypeText() const override;
    std::string drillDescription() const override;
    bool forceString() const;

    // Controls, for the drill info dialog and for tests.
    QComboBox* rangeList() const { return m_rangeList; }
    QComboBox* drillModeList() const { return m_drillModeList; }
    QComboBox* drillTypeList() const { return m_drillTypeList; }
    SpinEdit* lowFretEdit() const { return m_lowFret; }
    SpinEdit* highFretEdit() const { return m_highFret; }
    QCheckBox* optionBox(SettingsRecord::Option option) const { return m_options[option]; }
    QCheckBox* stringItem(int stringNo) const { return m_strings[stringNo - 1]; } // 1..6
    QLabel* descriptionText() const { return m_description; }
    QLabel* okNote() const { return m_okNote; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    const SettingsStore& store() const { return m_store; }
    bool prefsOpen() const { return m_prefsOpen; }

    // The skin button switched the fretboard: new spin-edit maxima, the high
    // fret limited to them, and the selected range applied again.
    void onSkinSwitched(int lastFret);

    // Handlers, also run by code to re-apply their effect.
    void suiComboBox1Change(); // range list
    void suiSpinEdit2Change(); // high-fret rule
    void suiComboBox3Change(); // drill type
    void suiCheckBox2Click();  // left-handed toggle
    void suiCheckBox5Click();  // white-staff toggle
    void suiButton1Click();    // Ok
    void suiButton2Click();    // Cancel

    // The settings file. SaveSettings returns false when the file could not
    // be written; LoadSettings returns false when there was nothing to read.
    bool SaveSettings();
    bool LoadSettings(SettingsRestore::Skin skin);

    // How the user is told that the settings could not be saved (a message
    // box unless replaced, e.g. by a test).
    void setSaveFailureNotice(std::function<void(const QString&)> notice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // PreferencesDialogLayout.cpp
    void createControls();
    QGroupBox* createDrillOptions(QWidget* tab);
    QGroupBox* createFretRange(QWidget* tab);
    QGroupBox* createStrings(QWidget* tab);
    QGroupBox* createMiscSettings(QWidget* tab);
    void createButtons(QWidget* tab);
    void applyLook();
    // PreferencesDialogHandlers.cpp
    void connectHandlers();
    void FormCreate();
    bool okStep();
    void stabilize();
    void tellSaveFailed();
    // PreferencesDialogSettings.cpp
    SettingsRecord recordFromControls() const;
    void showRecord(const SettingsRecord& record);
    void setSpinMaxima(int lastFret);

    PreferencesHost& m_host;
    SettingsStore m_store;
    std::function<void(const QString&)> m_saveFailureNotice;

    TabFrame* m_tab = nullptr;
    QComboBox* m_rangeList = nullptr;     // suiComboBox1
    QComboBox* m_drillModeList = nullptr; // suiComboBox2
    QComboBox* m_drillTypeList = nullptr; // suiComboBox3
    SpinEdit* m_lowFret = nullptr;        // suiSpinEdit1
    SpinEdit* m_highFret = nullptr;       // suiSpinEdit2
    QCheckBox* m_options[SettingsRecord::OptionCount] = {};
    QCheckBox* m_strings[SettingsRecord::StringCount] = {};
    QLabel* m_description = nullptr; // StaticText1
    QLabel* m_okNote = nullptr;      // why Ok is unavailable
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    bool m_prefsOpen = false;
    int m_rangeTag = 0;     // range shown when the dialog opened
    int m_drillTypeTag = 0; // drill type shown when the dialog opened
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace kelvaro
