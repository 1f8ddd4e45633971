#pragma once
// Where a tool window goes on the screen: beside the main frame (right, then
// left) when the screen has room there, otherwise over its calculator's
// picture, its right edge no further than the picture's and clear of the
// fields; always on the screen, and never at the spot of another tool window
// of the same calculator, below which it stands if it can, or else beside
// it: where the screen has room, it covers no other.

#include <QList>
#include <QRect>
#include <QSize>

namespace ohmira::windows {

// Space kept between a tool window and what it stands beside.
inline constexpr int kToolWindowGap = 8;

// Screen coordinates; windows are counted with their frames.
struct ToolSurroundings {
    QRect screen;        // the available part of the main frame's screen
    QRect frame;         // the main frame
    QRect picture;       // the calculator's picture
    QRect fields;        // the calculator's fields, all together
    QList<QRect> taken;  // the other tool windows of the same calculator
};

// The outer rectangle for a tool window of the given outer size.
QRect PlaceToolWindow(QSize size, const ToolSurroundings& around);
// The place moved within the screen; a window larger than the screen keeps
// its top-left corner on it.
QRect KeepOnScreen(QRect place, const QRect& screen);

}  // namespace ohmira::windows
