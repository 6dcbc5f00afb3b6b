#pragma once

#include <QIcon>

namespace kelvaro {

// The application's icon in every drawn size, for the window manager,
// task switchers and dialogs.
QIcon applicationIcon();

} // namespace kelvaro
