#pragma once

#include "model/Settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QVBoxLayout;

namespace kelvaro {

// A page of the preferences dialog for choices of the second settings
// file. Like the options page it keeps no choices of its own: the dialog
// shows a value on it, reads the value back from it and hears when the user
// changes a control.
class ChoicesPane : public QWidget {
    Q_OBJECT
public:
    explicit ChoicesPane(QWidget* parent = nullptr);

    // Sets the controls from the value (without reporting an edit).
    virtual void showChoices(const Settings& settings) = 0;
    // Writes the controls' choices into the value.
    virtual void readChoices(Settings& settings) const = 0;
    // The value as the user is editing it on every page of the dialog, for
    // a pane whose controls depend on another page's choices. Its own
    // controls keep what the user set on them.
    virtual void followEdits(const Settings& edited) { static_cast<void>(edited); }

Q_SIGNALS:
    void edited();

protected:
    // Helpers that build the page's groups and controls and report every
    // change the user makes with edited().
    QGroupBox* addGroup(const char* name, const QString& title);
    QCheckBox* addCheckBox(QGroupBox* group, const char* name, const QString& text,
                           const QString& toolTip = {});
    // A list with its caption as a row of form; the caption is its buddy
    // and its accessible name.
    static QComboBox* addCaptionedList(QFormLayout* form, QWidget* parent, const char* name,
                                       const QString& label);
    QComboBox* addList(QGroupBox* group, const char* name, const QString& label,
                       const QStringList& entries);
    QVBoxLayout* layout() const { return m_layout; }

private:
    QVBoxLayout* m_layout = nullptr;
};

} // namespace kelvaro
