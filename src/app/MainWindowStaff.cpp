// Wiring of the staff view into the main window.
#include "MainWindow.h"

namespace kelvaro {

void MainWindow::setupStaffView() {}

} // namespace kelvaro
