#pragma once

namespace app {

// Whether there is a display to open the windows on: an X display, a Wayland display, or a Qt
// platform named outright (offscreen, vnc, ...). Each counts only when set and not empty.
bool HasDisplayToOpen();

// The one line the program says on standard error when there is none.
inline constexpr char kNoDisplayLine[] =
    "filesplit: there is no display to open (DISPLAY and WAYLAND_DISPLAY are not set); "
    "filesplit-cli does the same job on the command line\n";

}  // namespace app
