#include "ArtSet.h"

namespace kelvaro::art {

void addDialogArt(ArtSet&) {}

} // namespace kelvaro::art
