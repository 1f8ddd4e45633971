#pragma once
// The two icons of the program.

#include <QIcon>

namespace ohmira::resources {

// The sprig of leaves that every window shows: 16, 32, 48, 64 and 128 px.
QIcon LeafIcon();
// The application icon of the taskbar entry: one 32 x 32 image, 16 colours.
QIcon MainIcon();

}  // namespace ohmira::resources
