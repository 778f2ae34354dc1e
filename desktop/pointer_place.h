#pragma once

#include <QPoint>
#include <optional>

class QWindow;

namespace platform {

// Where the pointer is over the program's windows, as the window system tells it: entering,
// leaving, and positions in a window's own coordinates. Wayland gives a program no global
// pointer position, and under Xwayland a window's real place may not be the one the program
// thinks it has; a window's own coordinates are right on every platform.
//
// Starts watching the windows' input, once for the application; call before asking.
void WatchThePointer();

// The pointer's place in the window's coordinates, or nothing while the window system says it
// is over none of the window (a window over it counts as elsewhere). While a button is held the
// pressed window keeps the pointer, and the place may lie outside it.
std::optional<QPoint> PointerInWindow(const QWindow* window);

}  // namespace platform
