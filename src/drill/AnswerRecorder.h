#pragma once

#include "drill/Answer.h"
#include "model/DrillChoice.h"
#include "model/InputMethod.h"
#include "model/Question.h"

namespace kelvaro {

// One verdict as the engine reports it for the practice history.
struct Verdict {
    DrillType type = DrillType::ShowNote;
    int drillMode = 0;
    Question question;
    Answer given; // the answer judged, as its input gave it
    bool correct = false;
    int responseMs = 0;    // from the question on the screen to the answer
    bool adaptive = false; // the weak-spot draw chose the question
    InputMethod source = InputMethod::Mouse;
};

// Where the engine reports each drill's start and each verdict. It must not
// call back into the engine.
class AnswerRecorder {
public:
    virtual ~AnswerRecorder() = default;
    virtual void drillBegun(DrillType type, int drillMode, bool adaptive) = 0;
    virtual void judged(const Verdict& verdict) = 0;
};

} // namespace kelvaro
