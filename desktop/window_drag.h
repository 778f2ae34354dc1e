#pragma once

class QPoint;
class QWidget;

namespace platform {

// Moves the window with the pointer while the left button that has just gone down stays down, as
// a press on a title bar does: the window system moves it (a window manager under X11, the
// compositor under Wayland). Without one that moves windows (X11 with no window manager, the
// headless test platform) the window follows the pointer's moves itself, from the point of the
// screen where the button went down. Call from the press.
void MoveWithPointer(QWidget& window, QPoint pressedAt);

}  // namespace platform
