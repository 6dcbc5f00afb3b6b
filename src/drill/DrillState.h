#pragma once

#include <string>

namespace kelvaro {

// One question: the spelling asked and the position it stands for.
struct tnota {
    std::string Note;
    int StringNo = 0;
    int Fret = 0;
};

// The state of the drill in progress and of the last marked position.
// Owned by the main window and handed by reference to the engine and views.
struct DrillState {
    bool DrillRunning = false;
    std::string QuestionKind; // "namenote", "shownote" or "writenote"
    std::string DrillMode;    // "time" or "number"
    int QuestionTarget = 0;
    int QuestionCount = 0;
    int CorrectCount = 0;
    int ElapsedSeconds = 0;

    tnota CurrentQuestion;
    tnota PreviousQuestion;
    bool RepeatQuestion = false;
    std::string WrittenNote;

    int MarkedString = -1;
    int MarkedFret = -1;
};

} // namespace kelvaro
