// Stand-ins for operations that the fretboard and staff views own. Each one
// is replaced by the view's own operation when that view is merged in.
#include "MainWindow.h"

namespace kelvaro {

// Fretboard view: also shows the skin's picture and loads its rectangles.
void MainWindow::ApplySkin(const std::string& keyword) {
    m_limits.SkinName = keyword;
}

// Fretboard view: mirrors the picture left to right in place.
void MainWindow::FlipFretboardPicture() {}

// Fretboard geometry: mirrors the hit rectangles about the client width.
void MainWindow::MirrorFretRects() {}

// Staff view: inverts the colours of every staff picture.
void MainWindow::InvertStaffColours() {}

// Staff view: draws the one-pixel frame along the staff's edges.
void MainWindow::FrameStaff(unsigned) {}

} // namespace kelvaro
