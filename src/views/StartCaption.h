#pragma once

#include "views/PredrawnLabel.h"

namespace kelvaro {

// The small line beside the Start button that says which drill Start will
// run and for how long: "Name note · 20 questions", "Flash · 2 minutes".
// Every untranslated caption was drawn beforehand, so the main window still
// shows it without loading a font.
class StartCaption : public PredrawnLabel {
    Q_OBJECT
public:
    explicit StartCaption(QWidget* parent = nullptr);

    // typeName: the drill type as the preferences list it; drillMode: an
    // index of DrillModes (any other index shows the type alone).
    void showDrill(const QString& typeName, int drillMode);

    static QString captionText(const QString& typeName, int drillMode);
};

} // namespace kelvaro
