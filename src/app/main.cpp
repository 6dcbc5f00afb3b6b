// Kelvaro: a fretboard and treble-staff trainer.
//
// The program is layered as a pipeline from data to pixels, one library each:
//   model    - positions, note spellings, the spelling table, the skins, the
//              fretboard and staff geometry and the Settings value (plain C++);
//   drill    - the drill engine, which owns the drill (phase, question, counts,
//              clock) and takes commands carrying data: start/stop, timers
//              falling due, answers (a position, a pitch class, a written
//              note); it shows through the DrillView interface (plain C++);
//   views    - the fretboard, the staff, the notes circle, the statistics
//              panel: they take data through setters and report what the user
//              did through signals;
//   settings - the settings file, the preferences dialog (an editor of a copy
//              of the Settings) and the drill info dialog;
//   app      - start-up and the main window, which composes the views and
//              connects them: the drill controller is the engine's screen and
//              drives its timers; the preferences controller restores, edits
//              and saves the choices; nothing waits in a nested event loop.
//              Start-up lets one program run per settings folder and saves
//              the choices when the program is ended from outside.
//   pitch    - listening: pitch detection and note onsets (plain C++);
//   audio    - the guitar voice and the microphone, in a module loaded when
//              sound is first wanted.
#include "app/Startup.h"

#include <cstdlib>
#include <cstring>

// --test-input FILE: a WAV file played into the listening path instead of
// a microphone, so drills answered by playing can be tried without one. The
// sound module reads it from the environment when it starts.
int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--test-input") == 0)
            setenv("KELVARO_TEST_INPUT", argv[i + 1], 1);
    return kelvaro::runKelvaro(argc, argv);
}
