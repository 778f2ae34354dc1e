#pragma once

class QWidget;

namespace platform {

// Whether the platform lets a program place its own windows: X11 does (and the headless test
// platform); Wayland leaves every place to the compositor and ignores a program's moves.
bool ProgramPlacesWindows();

// Raises the window and gives it the keyboard where a program may ask for that; under Wayland
// the compositor decides, and the asking would only fail.
void BringToFront(QWidget& window);

// Keeps the program's idea of where the window stands the real one. An X window manager that
// moves a window should say so, but some (weston's, under Xwayland) never do, and then popups
// such as a drop-down list open off their box. So, a moment after the pointer comes in, a button
// goes down or the window is activated, the X server is asked where the window really is, and a
// place that differs is given to Qt. Elsewhere it does nothing. Call once per window.
void KeepRealPlace(QWidget& window);

}  // namespace platform
