#pragma once

class QWidget;

namespace platform {

// Keeps a window of one size from being maximized or made full screen, whoever asks: a
// compositor, a window manager's key, or a frame that draws a maximize button anyway (Qt's own
// frame on Wayland does, whatever the window's flags say). The window asks to be normal again at
// once; on Wayland, where a compositor ends a program whose window does not take the maximized
// size, the window takes it meanwhile, its controls staying where they are.
void KeepFromMaximizing(QWidget& window);

}  // namespace platform
