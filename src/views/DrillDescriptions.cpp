/*
 * Holds the English source text of each drill type's description and hands it out by index. The
 * texts are only marked for translation here, under the context "DrillDescriptions";
 * DrillTexts::description() looks them up under that same context when one is wanted.
 */
#include "views/DrillDescriptions.h"

#include <QtGlobal>

namespace kelvaro {

const std::array<std::string, DrillDescriptions::Count>& DrillDescriptions::all() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An entry's place is its drill type number: 3 is the note shown for a moment. With
    // fewer texts than Count the rest would be empty strings; more would not compile.
    static const std::array<std::string, Count> lines = {
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "Name a note shown on the fretboard by clicking its name in the notes circle."),
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "A note is shown in the staff view. Click the corresponding position on the "
            "fretboard. If \"Force string\" option is checked you must click the note on "
            "particular string shown next to the note."),
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "Write a note shown on the fretboard by moving mouse up and down in the staff view. "
            "Move left from the note for 'flat' sign or right for 'sharp' sign. Click once to "
            "confirm your answer."),
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "A note is shown in the staff view just for a moment. Click its value on the "
            "fretboard. It develops short time memory which is essential for advanced sight "
            "reading."),
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "This drill is boring but really helps to learn the fretboard. A question is shown "
            "and you need to click note name as an answer but you don't have picture of the "
            "fretboard to assist you - you must imagine it."),
        QT_TRANSLATE_NOOP(
            "DrillDescriptions",
            "A note is played and nothing is shown. Click a position on the fretboard that sounds "
            "the same pitch, on any string. Press R or click the staff view to hear the note "
            "again. It trains your ear to find on the fretboard what you hear."),
    };
    return lines;
}

const std::string& DrillDescriptions::of(int drillType) {
    // Static because a reference to it is returned; a plain local would be gone by then.
    static const std::string none;
    return drillType >= 0 && drillType < Count ? all()[static_cast<std::size_t>(drillType)] : none;
}

} // namespace kelvaro
