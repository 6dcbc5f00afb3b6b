#include "ArtSet.h"

namespace kelvaro::art {

void addCircleArt(ArtSet&) {}

} // namespace kelvaro::art
