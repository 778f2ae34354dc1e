// How the button answers the mouse, the keyboard, the focus, its access key and the hover timer,
// and the events it raises to its container. Input changes only the input state, reads the
// saved properties and asks for redraws; a toggle's value flips through the model, and an
// ambient change recolours first.
//
// A handler of any event may destroy the button (a click runs a whole split, with nested event
// loops, and may close the window that holds it), so each raise says whether the button
// outlived it, and nothing of the button is touched after one that it did not.
#include <QPointer>
#include <QTimer>

#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;
using platform::kFalse;
using platform::kTrue;

bool StyledButton::RaiseMouseEvent(const char* name, ButtonEvent id, std::int16_t& button,
                                   std::int16_t& shift, float& x, float& y) {
  QPointer<StyledButton> self(this);
  platform::ControlEvent event{name, id, {button, shift, x, y}};
  RaiseEvent(event);
  if (!self) return false;
  // The container may have changed them.
  button = static_cast<std::int16_t>(event.arguments.value(0).toInt());
  shift = static_cast<std::int16_t>(event.arguments.value(1).toInt());
  x = event.arguments.value(2).toFloat();
  y = event.arguments.value(3).toFloat();
  return true;
}

bool StyledButton::RaiseKeyEvent(const char* name, ButtonEvent id, std::int16_t& keyCode,
                                 std::int16_t& shift) {
  QPointer<StyledButton> self(this);
  platform::ControlEvent event{name, id, {keyCode, shift}};
  RaiseEvent(event);
  if (!self) return false;
  keyCode = static_cast<std::int16_t>(event.arguments.value(0).toInt());
  shift = static_cast<std::int16_t>(event.arguments.value(1).toInt());
  return true;
}

bool StyledButton::RaiseSimpleEvent(const char* name, ButtonEvent id) {
  QPointer<StyledButton> self(this);
  platform::ControlEvent event{name, id, {}};
  RaiseEvent(event);
  return !self.isNull();
}

void StyledButton::UserControl_MouseDown(std::int16_t button, std::int16_t shift, float x,
                                         float y) {
  if (!RaiseMouseEvent("MouseDown", MouseDownEvent, button, shift, x, y)) return;
  Memory().LastButton = static_cast<std::uint8_t>(button);
  if (button != platform::mouse_button::kRight) Redraw(StateDown, false);
}

void StyledButton::UserControl_MouseMove(std::int16_t button, std::int16_t shift, float x,
                                         float y) {
  if (!RaiseMouseEvent("MouseMove", MouseMoveEvent, button, shift, x, y)) return;
  if (button >= 2) return;  // anything but no button or the left alone
  if (!IsMouseOver()) {
    // Outside while the mouse is captured, as during a press.
    Redraw(StateUp, false);
  } else if (button == 0 && !IsSet(Memory().IsOver)) {
    overTimer_->start();
    Memory().IsOver = kTrue;
    Redraw(StateUp, true);
    RaiseSimpleEvent("MouseOver", MouseOverEvent);
  } else if (button == platform::mouse_button::kLeft) {
    Memory().IsOver = kTrue;
    Redraw(StateDown, false);
    Memory().IsOver = kFalse;
  }
}

void StyledButton::UserControl_MouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  if (!RaiseMouseEvent("MouseUp", MouseUpEvent, button, shift, x, y)) return;
  if (button != platform::mouse_button::kRight) Redraw(StateUp, false);
}

void StyledButton::UserControl_Click() {
  if (Memory().LastButton != platform::mouse_button::kLeft || !IsSet(Saved().Enabled)) return;
  if (IsSet(Saved().CheckBoxBehaviour)) FlipValue();
  Redraw(StateUp, true);
  // The released look is on the screen before the container's handler runs, however long it
  // takes.
  RefreshHostWindow();
  RaiseSimpleEvent("Click", ClickEvent);
}

void StyledButton::UserControl_DblClick() {
  if (Memory().LastButton != platform::mouse_button::kLeft) return;
  QPointer<StyledButton> self(this);
  UserControl_MouseDown(platform::mouse_button::kLeft, 0, 0.0f, 0.0f);
  if (self) SetCapture();
}

void StyledButton::OverTimer_Timer() {
  if (IsMouseOver()) return;
  overTimer_->stop();
  Memory().IsOver = kFalse;
  Redraw(StateUp, true);
  RaiseSimpleEvent("MouseOut", MouseOutEvent);
}

bool StyledButton::IsMouseOver() const { return IsWindowUnderPointer(); }

void StyledButton::UserControl_KeyDown(std::int16_t keyCode, std::int16_t shift) {
  if (!RaiseKeyEvent("KeyDown", KeyDownEvent, keyCode, shift)) return;
  Memory().LastKey = static_cast<std::uint8_t>(keyCode);
  switch (keyCode) {
    case key_code::kSpace: Redraw(StateDown, false); break;
    case key_code::kLeft:
    case key_code::kUp: SendKeys(u"+{Tab}"); break;
    case key_code::kRight:
    case key_code::kDown: SendKeys(u"{Tab}"); break;
    default: break;  // Enter and Escape mean nothing to a button
  }
}

void StyledButton::UserControl_KeyPress(std::int16_t keyAscii) {
  platform::ControlEvent event{"KeyPress", KeyPressEvent, {keyAscii}};
  RaiseEvent(event);
}

void StyledButton::UserControl_KeyUp(std::int16_t keyCode, std::int16_t shift) {
  if (!RaiseKeyEvent("KeyUp", KeyUpEvent, keyCode, shift)) return;
  if (keyCode != key_code::kSpace) return;
  if (Memory().LastKey != key_code::kSpace) {
    // Another key went down between the space's press and its release: that makes no click,
    // but the press is over, or the button would stay drawn pressed.
    if (Memory().LastState == StateDown && !HeldByTheMouse()) Redraw(StateUp, false);
    return;
  }
  if (IsSet(Saved().CheckBoxBehaviour)) FlipValue();
  Redraw(StateUp, false);
  RefreshHostWindow();
  RaiseSimpleEvent("Click", ClickEvent);
}

void StyledButton::UserControl_AccessKeyPress(std::int16_t) {
  Memory().LastButton = platform::mouse_button::kLeft;
  UserControl_Click();
}

void StyledButton::UserControl_GotFocus() {
  Memory().HasFocus = kTrue;
  Redraw(Memory().LastState, true);
}

void StyledButton::UserControl_LostFocus() {
  Memory().HasFocus = kFalse;
  // Down and not held by the mouse is a space press, and its release now goes to the control
  // that took the focus: the press ends here, or the button would stay drawn pressed. A mouse
  // press goes on, as its release comes back to this button wherever the pointer is.
  const bool spacePressCutShort = Memory().LastState == StateDown && !HeldByTheMouse();
  Redraw(spacePressCutShort ? std::uint8_t{StateUp} : Memory().LastState, true);
}

void StyledButton::UserControl_AmbientChanged(const QString&) {
  ApplyColorScheme();
  Redraw(Memory().LastState, true);
}

void StyledButton::UserControl_Initialize() { Memory().PaintEnabled = kTrue; }

void StyledButton::UserControl_Hide() { Memory().PaintEnabled = kFalse; }

}  // namespace controls
