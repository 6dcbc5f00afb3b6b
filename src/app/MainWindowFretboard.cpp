// Wiring of the fretboard view and notes circle into the main window: the
// skin and its button, the skin switch and the left-handed flip.
#include "MainWindow.h"

#include "ArtLoader.h"
#include "FretboardView.h"
#include "PictureButton.h"
#include "PreferencesDialog.h"
#include "TitleBar.h"

namespace kelvaro {

void MainWindow::setupFretboardView() {
    ApplySkin("classical");
    m_fretboard->CreateFretMarker();
    connect(m_titleBar->skinButton(), &PictureButton::clicked, this, &MainWindow::Image322Click);
}

void MainWindow::ApplySkin(const std::string& keyword) {
    m_fretboard->ApplySkin(keyword);
    // The button shows the guitar a click switches to.
    PictureButton* button = m_titleBar->skinButton();
    if (keyword == "classical")
        button->setPicture(loadArt(QStringLiteral(":/art/fretboard/guitar-electric.png"),
                                   button->devicePixelRatioF()));
    else if (keyword == "fender")
        button->setPicture(loadArt(QStringLiteral(":/art/fretboard/guitar-classical.png"),
                                   button->devicePixelRatioF()));
}

void MainWindow::Image322Click() {
    ApplySkin(m_limits.SkinName == "classical" ? "fender" : "classical");
    if (m_limits.LeftHanded)
        m_fretboard->flipPicture();
    const int last = LastFretOf(m_limits.SkinName);
    const bool marked =
        m_drill.MarkedString >= 1 && m_drill.MarkedString <= 6 && m_drill.MarkedFret >= 0;
    if (m_drill.MarkedFret > last || (!marked && m_fretboard->markerVisible()))
        m_fretboard->setMarkerVisible(false); // no such position on this skin
    else if (m_fretboard->markerVisible())
        m_fretboard->PlaceFretMarker(m_drill.MarkedString, m_drill.MarkedFret);
    onSkinSwitched();
}

void MainWindow::mirrorFretboard() {
    m_fretboard->mirrorHand();
}

// The new skin's frets bound the spin edits, and the range is applied again
// so that "Use whole fretboard" ends at the new skin's last fret.
void MainWindow::onSkinSwitched() {
    if (m_preferencesDialog)
        m_preferencesDialog->onSkinSwitched(LastFretOf(m_limits.SkinName));
}

} // namespace kelvaro
