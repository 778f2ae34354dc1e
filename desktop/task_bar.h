#pragma once

class QWidget;

namespace platform {

// Asks the window manager to leave the window out of the task bar, as a dialog the user reaches
// only through its owner should be. Call before the window is first shown; where the windows are
// not X11 ones (offscreen, Wayland) it does nothing.
void KeepOffTaskBar(QWidget& window);

// Takes the asking back for a window that has no owner to be reached through: a progress window
// that a file manager's join opens alone. Call before the window is first shown.
void ShowOnTaskBar(QWidget& window);

}  // namespace platform
