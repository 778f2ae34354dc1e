#pragma once

class QPoint;
class QWidget;

namespace platform {

// Whether the platform lets a program place its own windows: X11 does (and the headless test
// platform); Wayland leaves every place to the compositor and ignores a program's moves.
bool ProgramPlacesWindows();

// Raises the window and gives it the keyboard where a program may ask for that; under Wayland
// the compositor decides, and the asking would only fail.
void BringToFront(QWidget& window);

// Moves the window with the pointer while the left button that has just gone down stays down, as
// a press on a title bar does: the window system moves it (a window manager under X11, the
// compositor under Wayland). Without one that moves windows (X11 with no window manager, the
// headless test platform) the window follows the pointer's moves itself, from the point of the
// screen where the button went down. Call from the press.
void MoveWithPointer(QWidget& window, QPoint pressedAt);

// Keeps the program's idea of where the window stands the real one. An X window manager that
// moves a window should say so, but some (weston's, under Xwayland) never do, and then popups
// such as a drop-down list open off their box. So, a moment after the pointer comes in, a button
// goes down or the window is activated, the X server is asked where the window really is, and a
// place that differs is given to Qt. Elsewhere it does nothing. Call once per window.
void KeepRealPlace(QWidget& window);

}  // namespace platform
