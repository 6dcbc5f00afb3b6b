#pragma once

namespace kelvaro::art {

class ArtSet;

// The marker ball and the skin button's two guitars.
void addGuitarIconArt(ArtSet& set);

} // namespace kelvaro::art
