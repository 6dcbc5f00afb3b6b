#pragma once

#include <array>

namespace kelvaro {

// The notes circle: twelve round buttons on a square panel, C at the top and
// clockwise by semitones, about 30 degrees apart. The picture generator draws
// the faces at these places and the view puts its buttons there, so they
// always agree. The index of a place is the pitch class of its button.
struct CircleLayout {
    struct Place {
        int left;
        int top;
    };
    static constexpr int Side = 174;
    static constexpr int ButtonSide = 25;
    static constexpr std::array<Place, 12> Places = {{{72, 7},
                                                      {107, 22},
                                                      {134, 46},
                                                      {142, 78},
                                                      {134, 110},
                                                      {107, 134},
                                                      {72, 142},
                                                      {38, 134},
                                                      {14, 110},
                                                      {6, 78},
                                                      {14, 46},
                                                      {38, 22}}};
};

} // namespace kelvaro
