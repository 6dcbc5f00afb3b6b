// Stand-ins for operations that the fretboard and staff views own. Each one
// is replaced by the view's own operation when that view is merged in.
#include "MainWindow.h"

namespace kelvaro {

// Staff view: inverts the colours of every staff picture.
void MainWindow::InvertStaffColours() {}

// Staff view: draws the one-pixel frame along the staff's edges.
void MainWindow::FrameStaff(unsigned) {}

} // namespace kelvaro
