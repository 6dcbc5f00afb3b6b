#pragma once

#include <QString>

class QWidget;

namespace kelvaro {

// Tells assistive technologies that text now shows on widget and should be
// read out: the widget takes text as its accessible name, and a name change
// is reported even when the text is the one shown before (a second
// "Correct!" is news too). Qt 6.4's AT-SPI bridge passes name changes on and
// drops alerts; the alert is sent as well for the platforms that use it.
void announce(QWidget* widget, const QString& text);

} // namespace kelvaro
