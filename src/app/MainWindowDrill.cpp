// Wiring of the drill engine into the main window.
#include "MainWindow.h"

namespace kelvaro {

void MainWindow::setupDrill() {}

} // namespace kelvaro
