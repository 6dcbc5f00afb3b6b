// Wiring of the drill engine into the main window.
#include "DrillController.h"
#include "MainWindow.h"

namespace kelvaro {

void MainWindow::setupDrill() {
    m_drillController = new DrillController(*this);
}

} // namespace kelvaro
