// Kelvaro: a fretboard and treble-staff trainer.
//
// The program is layered as a pipeline from data to pixels:
//   model    - note spellings, the spelling table and the fretboard geometry
//              (plain C++, no widgets);
//   drill    - the drill engine: questions, judging, pacing and statistics,
//              a state machine driven through timer and random seams;
//   views    - the staff, the fretboard and the notes circle, which take data
//              through setters and report the user's actions as signals;
//   settings - the settings file, the preferences dialog (the store of the
//              user's choices) and the drill info dialog;
//   app      - start-up and the main window, which owns the shared state and
//              connects the views to the engine.
// Start-up (Startup.cpp): application, main window, preferences dialog (which restores the
// settings), drill info dialog, then the event loop shows the main window.
#include "Startup.h"

int main(int argc, char** argv) {
    return kelvaro::runKelvaro(argc, argv);
}
