#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace platform {

// Qt's keys, buttons and modifiers in the classic codes the controls work with: virtual-key
// codes (32 space, 37 to 40 the arrows, 65 to 90 the letters, ...), mouse buttons 1 left,
// 2 right, 4 middle, and the shift mask 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t VirtualKeyOf(const QKeyEvent& event);
std::int16_t MouseButtonOf(Qt::MouseButton button);
std::int16_t MouseButtonsOf(Qt::MouseButtons buttons);
std::int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers);

}  // namespace platform
