#include "ArtSet.h"

namespace kelvaro::art {

void addFretboardArt(ArtSet&) {}

} // namespace kelvaro::art
