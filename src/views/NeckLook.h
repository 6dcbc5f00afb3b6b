#pragma once

#include "model/Instrument.h"
#include "model/Skin.h"

#include <QColor>
#include <QString>

namespace kelvaro {

// The woods and metals of a neck drawn by code. A skin's keyword means one
// of two looks of whatever instrument is shown: "classical" a dark
// rosewood fingerboard, "fender" a light maple one; a ukulele's are lighter
// woods on a koa body.
struct NeckLook {
    QColor board;
    QColor grain;
    QColor boardEdge;
    unsigned grainSeed = 1;
    bool pearlInlays = true; // pearl dots on a dark board, black ones on maple
    QColor nut;
    QColor wireFace;
    QColor wireEdge;
    QColor plain;
    QColor wound;
    QColor woundDark;
    QColor body;     // the body's middle
    QColor bodyEdge; // its rim, a burst on the dark look
    QColor binding;
    bool soundHole = false;
};

NeckLook neckLook(InstrumentFamily family, const Skin& skin);

// What the title bar's switch shows it changes to, in the user's language:
// the guitar it changes to on a six-string guitar, else the fingerboard.
QString skinSwitchToolTip(const Instrument& instrument, const Skin& current);

} // namespace kelvaro
