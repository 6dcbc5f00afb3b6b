#pragma once

// The texts the main window shows before any dialog opens and while a drill
// runs, and the summary that ends a drill, drawn here at build time: showing
// them then loads no font, which would cost more at start-up than everything
// else the first frame needs, and about as much memory again by the end of a
// first drill.
// The program looks each picture up by the very text it shows; a text that
// has no picture is drawn with the style's font as usual.
//
// Another language: add its texts (and any character its counts need to a
// style's glyphs) to these tables and build again; both languages' pictures
// are then compiled in, each found by its own text.

namespace kelvaro::art {

// A font the texts are drawn in, by the name the program's widgets ask for.
// The glyphs are drawn one by one, so a count made of them ("17", "3:05",
// "85%") can follow a text in the same letters.
struct TextStyle {
    const char* name;
    const char* family;
    int pixelSize;
    const char* glyphs;
    bool bold = false;
};

struct PredrawnPhrase {
    const char* style;
    const char* text;
};

inline constexpr TextStyle TextStyles[] = {
    {"statistics", "Liberation Sans", 10, " 0123456789:%"},
    {"link", "Liberation Sans", 11, ""},
    {"verdict", "Liberation Sans", 24, ""},
    // The drill info dialog's summary: its score lines and heading, then
    // the details, whose positions are spelt out in glyphs.
    {"dialog-bold", "Liberation Sans", 11, " 0123456789%", true},
    {"dialog", "Liberation Sans", 11, " 0123456789.,;:abcdefghijklmnopqrstuvwxyz"},
};

inline constexpr PredrawnPhrase PredrawnPhrases[] = {
    {"statistics", "total questions:"},
    {"statistics", "remaining questions:"},
    {"statistics", "correct answers:"},
    {"statistics", "wrong answers:"},
    {"statistics", "success rate:"},
    {"statistics", "time elapsed:"},
    {"statistics", "time remaining:"},
    {"link", "kelvaro.org"},
    {"verdict", "Correct!"},
    {"verdict", "Try Again."},
    {"dialog-bold", "correct answers:"},
    {"dialog-bold", "wrong answers:"},
    {"dialog-bold", "success rate:"},
    {"dialog-bold", "Drill over!"},
    {"dialog", "median answer time:"},
    {"dialog", "missed: none"},
    {"dialog", "missed:"},
};

// The caption beside Start, drawn whole for every drill type and length in
// the style of the statistics lines: drill, " · ", length ("Name note · 20
// questions"). The drills are the preferences' names of the drill types and
// the lengths those of the drill modes, in the settings file's order.
inline constexpr const char* CaptionStyle = "statistics";
inline constexpr const char* CaptionDrills[] = {"Name note", "Show note", "Write note",
                                                "Flash",     "Visualize", "Hear note"};
inline constexpr const char* CaptionLengths[] = {"1 minute",     "2 minutes",    "5 minutes",
                                                 "20 questions", "50 questions", "100 questions"};

} // namespace kelvaro::art
