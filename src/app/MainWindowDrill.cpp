// Wiring of the drill engine into the main window: the answers from the
// notes circle, the fretboard and the staff go to the engine, and the
// engine's requests reach the fretboard marker and the staff.
#include "DrillController.h"
#include "FretboardView.h"
#include "MainWindow.h"
#include "NotesCircle.h"
#include "StaffView.h"
#include "WidgetDrillView.h"

namespace kelvaro {

void MainWindow::setupDrill() {
    m_drillController = new DrillController(*this);
    DrillController* drill = m_drillController;

    connect(m_circle, &NotesCircle::noteClicked, this,
            [drill](int tag) { drill->onCirclePressed(tag); });
    connect(m_fretboard, &FretboardView::positionPressed, this,
            [drill](int stringNo, int fret) { drill->onFretboardPressed(stringNo, fret); });
    connect(m_staff, &StaffView::staffClicked, this, [drill] { drill->onStaffClicked(); });

    WidgetDrillView* view = &drill->view();
    connect(view, &WidgetDrillView::fretMarkerRequested, this,
            [this](int stringNo, int fret) { m_fretboard->PlaceFretMarker(stringNo, fret); });
    connect(view, &WidgetDrillView::fretMarkerHideRequested, this,
            [this] { m_fretboard->setMarkerVisible(false); });
    connect(view, &WidgetDrillView::staffNoteRequested, this,
            [this](const QString& spelling, int stringNo) {
                const std::string s = spelling.toStdString();
                if (!s.empty())
                    m_staff->PlaceLedgerLines(s, s);
                m_staff->ShowStaffNote(s, stringNo);
            });
    connect(view, &WidgetDrillView::noteLabelRequested, this,
            [this](const QString& text) { m_staff->setNoteName(text); });
}

} // namespace kelvaro
