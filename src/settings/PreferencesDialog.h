#pragma once

#include "model/Settings.h"

#include <QDialog>

#include <memory>

namespace kelvaro {

class DesignPlaces;
class PreferencesPage;

// The preferences dialog: an editor of one Settings value. The caller hands
// it a value with setSettings(), opens it with open() and acts on
// finished(): on Accepted it takes settings(), on Rejected it goes back to
// openedWith(). While it is open, settingsEdited() lets the caller preview
// the edited value. The dialog stores nothing and reads nothing but what it
// is given.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 370;
    static constexpr int ClientHeight = 500;

    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    // The dialog at the main window's UI scale: its size, every control's
    // place, the fonts and the room in the controls that many times their
    // design values.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // The value to edit, and what Cancel returns to. The fret edits reach
    // from the instrument's capo to the last fret it shows on the value's
    // skin, and follow the instrument as the Instrument tab changes it.
    void setSettings(const Settings& settings);
    // The value the controls show, made consistent (at least one string,
    // the low fret not above the high fret); the skin is the one given.
    Settings settings() const;
    const Settings& openedWith() const { return m_openedWith; }

    PreferencesPage* page() const { return m_page; }

public Q_SLOTS:
    // Puts the controls back to openedWith(), so that nothing read from the
    // dialog after Cancel carries the cancelled edits.
    void reject() override;

Q_SIGNALS:
    // After every change by the user (never for setSettings()).
    void settingsEdited(const kelvaro::Settings& edited);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    using Rule = void (PreferencesDialog::*)();

    void applyLook();
    void connectControls();
    void edit(Rule rule = nullptr);
    void applyRangePreset();
    void applyHighFretRule();
    void followInstrument();
    Instrument editedInstrument() const;
    void updateDescription();
    void stabilize();
    // From the capo (or the nut) to the last fret the neck shows.
    void showFretLimits(const Instrument& instrument);

    PreferencesPage* m_page = nullptr;
    std::unique_ptr<DesignPlaces> m_places;
    double m_scale = 1.0;
    Settings m_openedWith;
    bool m_writingControls = false; // the dialog, not the user, moves a control
    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace kelvaro
