#pragma once

#include "DrillEngine.h"
#include "QtDrillTimer.h"
#include "WidgetDrillView.h"

#include <QObject>

namespace kelvaro {

class DrillInfoDialog;
class MainWindow;

// Puts the drill engine into the main window: the engine on the window's
// shared state and timers, its screen made of the window's widgets, the
// drill info dialog, and the start button. The answers of the views come in
// through the three entry points.
class DrillController : public QObject {
    Q_OBJECT
public:
    explicit DrillController(MainWindow& window);

    DrillEngine& engine() { return m_engine; }
    WidgetDrillView& view() { return m_view; }
    DrillInfoDialog& infoDialog() { return m_dialog; }

    // A circle button (tag 1..12, 1 = "c"), a fretboard position after the
    // press has been recorded in MarkedString/MarkedFret, and a click on the
    // staff (the note written is the shared WrittenNote).
    void onCirclePressed(int tag) { m_engine.circleAnswer(tag); }
    void onFretboardPressed(int stringNo, int fret) { m_engine.fretboardAnswer(stringNo, fret); }
    void onStaffClicked() { m_engine.staffAnswer(); }

private:
    MainWindow& m_window;
    DrillInfoDialog& m_dialog;
    WidgetDrillView m_view;
    QtDrillTimer m_questionTimer;
    QtDrillTimer m_lengthTimer;
    QtDrillTimer m_clockTimer;
    DrillEngine m_engine;
};

} // namespace kelvaro
