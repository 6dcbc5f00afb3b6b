// Wiring of the staff view into the main window: the staff's steps of the
// creation sequence in their order (pixel map emptied, colours inverted,
// frame, label, signs hidden, constants, ledger lines at rest, pixel map),
// the fretboard's hover preview and the drag shared with the notes circle.
// The staff shows inverted (black ground) with its amber frame.
#include "MainWindow.h"

#include "DibImage.h"
#include "FretboardView.h"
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
    connectStaffToViews();
}

void MainWindow::connectStaffToViews() {
    connect(m_fretboard, &FretboardView::previewNote, this,
            [this](const QString& spelling, int stringNo, const QString& displayName) {
                const std::string s = spelling.toStdString();
                m_staff->PlaceLedgerLines(s, s);
                m_staff->ShowStaffNote(s, stringNo);
                m_staff->setNoteName(displayName);
            });
    connect(m_fretboard, &FretboardView::previewCleared, this, [this] {
        m_staff->setNoteName({});
        m_staff->ShowStaffNote("", 0);
    });
    connect(m_circle, &NotesCircle::backgroundPressed, this,
            [this](QPoint pos) { m_panelDragger.press(m_circle, pos); });
    connect(m_circle, &NotesCircle::backgroundMoved, this,
            [this](QPoint pos) { m_panelDragger.move(pos); });
    connect(m_circle, &NotesCircle::backgroundReleased, this, [this] { m_panelDragger.release(); });
}

// The white-staff toggle's effects. The colour comes as red, green and blue
// in the low three bytes, red lowest.
void MainWindow::invertStaffColours() {
    m_staff->InvertStaffColours();
}

void MainWindow::frameStaff(unsigned colour) {
    const QColor rgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    m_staff->FrameStaff(DibImageList::ColorToPixel(rgb));
}

} // namespace kelvaro
