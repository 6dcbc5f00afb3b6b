#pragma once

#include <string_view>

namespace kelvaro {

// A fretboard skin: everything the program knows about one guitar picture.
// The keyword is what the settings file stores; the picture name finds the
// drawn fretboard and its title-bar switch; the rectangle table holds the
// hit rectangle of every position in design pixels (one integer per line:
// left, top, right, bottom; fret-major, strings 1..6), made from the same
// layout as the picture.
struct Skin {
    std::string_view keyword;
    int lastFret;
    std::string_view picture;
    std::string_view rectTable;
    bool inlaysInPicture; // the picture shows the inlay dots itself

    friend bool operator==(const Skin& a, const Skin& b) { return a.keyword == b.keyword; }
};

// The two skins: a nylon-string classical guitar and an electric guitar.
const Skin& classicalSkin();
const Skin& electricSkin();

// The skin stored under keyword, or null for any other word.
const Skin* findSkin(std::string_view keyword);
// The skin stored under keyword; the classical one for any other word.
const Skin& skinOrClassical(std::string_view keyword);
// The skin the title-bar switch changes to from skin.
const Skin& otherSkin(const Skin& skin);

} // namespace kelvaro
