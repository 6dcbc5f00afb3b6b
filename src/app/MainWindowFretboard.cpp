// Wiring of the fretboard view and notes circle into the main window.
#include "MainWindow.h"

namespace kelvaro {

void MainWindow::setupFretboardView() {}

} // namespace kelvaro
