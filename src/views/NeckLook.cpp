/*
 * Turns an instrument family and a skin into the colours and switches that NeckPainter draws a
 * neck with, and words the tooltip for changing skin. Both functions reduce the skin to one
 * question, whether it equals electricSkin(), so any other skin gets the dark look. They keep no
 * state.
 */
#include "views/NeckLook.h"

#include <QCoreApplication>

namespace kelvaro {

NeckLook neckLook(InstrumentFamily family, const Skin& skin) {
    const bool maple = skin == electricSkin();
    NeckLook look;
    look.nut = QColor(236, 228, 204);
    look.wireFace = QColor(214, 216, 220);
    look.wireEdge = QColor(92, 94, 100);
    look.binding = QColor(238, 228, 204);
    if (family == InstrumentFamily::Ukulele) {
        // Nylon strings; a light koa body either way.
        look.plain = QColor(236, 232, 218);
        look.wound = QColor(206, 198, 182);
        look.woundDark = QColor(120, 110, 96);
        look.body = QColor(206, 150, 86);
        look.bodyEdge = QColor(150, 92, 44);
        // Makes NeckPainter draw a round body of wood grain, with body as its base colour and
        // bodyEdge as the grain; the other families keep the default false and get a plain fill
        // under a gradient.
        look.soundHole = true;
        look.board = maple ? QColor(222, 190, 138) : QColor(128, 84, 52);
        look.grain = maple ? QColor(176, 128, 72) : QColor(70, 40, 22);
        look.boardEdge = maple ? QColor(150, 110, 60) : QColor(52, 30, 16);
        look.pearlInlays = !maple;
        // The seed fixes the grain pattern, so each look has its own and repaints identically.
        look.grainSeed = maple ? 11 : 12;
        // Leaves here because the guitar and bass colours below would overwrite these.
        return look;
    }
    look.plain = QColor(226, 228, 232);
    look.wound = family == InstrumentFamily::Bass ? QColor(196, 196, 198) : QColor(204, 200, 190);
    look.woundDark = QColor(96, 94, 92);
    if (maple) {
        look.board = QColor(230, 192, 134);
        look.grain = QColor(180, 128, 66);
        look.boardEdge = QColor(160, 112, 56);
        look.pearlInlays = false;
        look.grainSeed = 21;
        look.body = QColor(190, 34, 30); // a deep red gloss
        look.bodyEdge = QColor(60, 6, 6);
    } else {
        look.board = QColor(74, 42, 26);
        look.grain = QColor(34, 18, 10);
        look.boardEdge = QColor(30, 16, 8);
        look.pearlInlays = true;
        look.grainSeed = 22;
        look.body = QColor(232, 160, 48); // a burst from amber to near black
        look.bodyEdge = QColor(36, 14, 6);
    }
    return look;
}

QString skinSwitchToolTip(const Instrument& instrument, const Skin& current) {
    // Names the look to change to, not the current one: with electricSkin() shown this is false
    // and the classical guitar or rosewood is offered.
    const bool toMaple = !(current == electricSkin());
    if (instrument.sixStringGuitar())
        return toMaple ? QCoreApplication::translate("NeckLook", "Switch to the electric guitar")
                       : QCoreApplication::translate("NeckLook", "Switch to the classical guitar");
    return toMaple ? QCoreApplication::translate("NeckLook", "Switch to the maple fingerboard")
                   : QCoreApplication::translate("NeckLook", "Switch to the rosewood fingerboard");
}

} // namespace kelvaro
