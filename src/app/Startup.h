#pragma once

#include <functional>

namespace kelvaro {

class MainWindow;

// Called once the windows exist, just before the main window is shown.
// The program itself passes none; the start-up benchmark uses it to watch
// the first painting of the main window through the very same start-up.
using StartupHook = std::function<void(MainWindow&)>;

// The program's start-up: the application, the main window and its dialogs,
// then the event loop until the main window closes. Returns the exit code.
int runKelvaro(int& argc, char** argv, const StartupHook& beforeShow = {});

} // namespace kelvaro
