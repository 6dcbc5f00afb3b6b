#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

namespace kelvaro {

// The program's one look for everything drawn by the style: the dialogs,
// the progress window and their controls take the main window's colours
// (dark wood and black, white text, amber accents). The palette and the
// style sheet come from the same colours, so a control the sheet does not
// reach still matches.
class ProgramLook {
public:
    static const QColor& window();    // dialog surfaces
    static const QColor& surface();   // group boxes and pages on the window
    static const QColor& field();     // where the user types or picks
    static const QColor& text();      // on any of the three above
    static const QColor& quietText(); // secondary text: notes, descriptions
    static const QColor& disabledText();
    static const QColor& accent();     // focus ring, selection, the current tab
    static const QColor& accentText(); // text drawn in the accent on a surface
    static const QColor& onAccent();   // text on an accent fill
    static const QColor& line();       // frames and separators

    static QPalette palette();
    // Rules for the controls of dialogs and the progress window only.
    // At a UI scale every length of the sheet (the font, the room around
    // and in the controls) is that many times its design length.
    static QString styleSheet(double scale = 1.0);
    // Gives a dialog or the progress window and its widgets the palette and
    // the sheet, in its constructor once its controls are made and before
    // they are sized. Not the application:
    // a sheet set there restyles every widget of the main window too, and
    // its painted texts lose their own colours.
    static void applyTo(QWidget& window, double scale = 1.0);

private:
    static const QStringList& scopes(); // the windows the sheet reaches
};

} // namespace kelvaro
