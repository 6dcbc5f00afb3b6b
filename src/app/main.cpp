// Kelvaro: a fretboard and treble-staff trainer.
//
// How the code is shaped (its layers, who owns what, how a drill flows) is
// described once, in docs/DEVELOPERS.md.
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
