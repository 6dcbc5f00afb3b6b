// Wiring of the staff view into the main window: the staff's steps of the
// creation sequence (Part 1.1 steps 5, 8, 9, 10, 16, 20, 23, 24), in their
// order. The staff shows inverted (black ground) with its amber frame.
#include "MainWindow.h"

#include "DibImage.h"
#include "NotesCircle.h"
#include "StaffView.h"

namespace kelvaro {

void MainWindow::setupStaffView() {
    m_staff->setLimits(&m_limits);
    m_staff->setDrillState(&m_drill);
    m_staff->setPreferences(m_preferences);
    m_staff->setFlashTimer(&timer(4));
    m_panelDragger.setPanels(m_staff, m_circle);
    m_staff->setPanelDragger(&m_panelDragger);

    m_staff->EmptyStaffPixelMap();
    m_staff->InvertStaffColours();
    m_staff->FrameStaff(DibImageList::ColorToPixel(QColor(192, 107, 1)));
    m_staff->setNoteName({});
    m_staff->sharpSign()->hide();
    m_staff->flatSign()->hide();
    m_staff->SetStaffConstants();
    m_staff->PlaceLedgerLines("d2", "e3");
    m_staff->BuildStaffPixelMap();
}

} // namespace kelvaro
