#include "ArtSet.h"

namespace kelvaro::art {

void addStaffArt(ArtSet&) {}

} // namespace kelvaro::art
