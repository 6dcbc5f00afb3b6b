// The main window as seen by the preferences dialog: the effects of the
// user's choices on the window, and the dialog's place in the window's life.
#include "MainWindow.h"

#include "ClientSurface.h"
#include "FretboardView.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "PreferencesDialog.h"
#include "StaffView.h"
#include "TitleBar.h"

namespace kelvaro {

void MainWindow::attachPreferences(PreferencesDialog* dialog) {
    m_preferencesDialog = dialog;
    setPreferenceSource(dialog);
    connect(m_titleBar->preferencesButton(), &PictureButton::clicked, this,
            [this] { suiImageButton13Click(); });
}

void MainWindow::suiImageButton13Click() {
    if (m_preferencesDialog)
        m_preferencesDialog->exec(); // the result is not used
}

// Saving may fail (a full disk, a read-only folder); the window closes all
// the same, with the choices of this session lost.
void MainWindow::FormClose() {
    if (m_preferencesDialog)
        m_preferencesDialog->SaveSettings();
}

void MainWindow::applySkin(const std::string& keyword) {
    ApplySkin(keyword);
}
void MainWindow::flipFretboardPicture() {
    m_fretboard->flipPicture();
}
void MainWindow::mirrorFretRects() {
    m_fretboard->MirrorFretRects();
}
void MainWindow::moveStartButtonToRightEdge() {
    anchorStartButtonRight();
}
void MainWindow::moveStartButtonToLeftEdge() {
    anchorStartButtonLeft();
}

// A grip that changes parent keeps its left and top, now counted in the new
// parent; it leaves the fretboard while that is hidden, or it would be
// hidden with it.
void MainWindow::arrangeForDrillType(const DrillTypeArrangement& arrangement) {
    m_fretboard->setEnabled(arrangement.fretboardEnabled);
    m_fretboard->setVisible(arrangement.fretboardVisible);
    m_staff->setVisible(arrangement.staffVisible);
    m_circle->setVisible(arrangement.circleVisible);
    QWidget* gripParent = arrangement.gripOnWindow ? static_cast<QWidget*>(m_client) : m_fretboard;
    if (m_grip->parentWidget() == gripParent)
        return;
    const QPoint place = m_grip->pos();
    m_grip->setParent(gripParent);
    m_grip->move(place);
    m_grip->show();
    m_grip->raise();
}

} // namespace kelvaro
