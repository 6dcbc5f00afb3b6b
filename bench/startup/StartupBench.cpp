// Time from the start of the process to the first painting of the main
// window, through the program's own start-up code; see FirstPaintWatch for
// the figures it prints and StartClock for where the time is counted from.
#include "FirstPaintWatch.h"
#include "StartClock.h"
#include "app/MainWindow.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    const StartClock start = StartClock::take(argc, argv);
    return kelvaro::runKelvaro(
        argc, argv, [&start](kelvaro::MainWindow& window) { new FirstPaintWatch(&window, start); });
}
