/*
 * Turns Qt input into classic codes through a chain of lookups in which the first match wins:
 * keypad keys, then digits, letters and function keys by arithmetic, then a table of named keys,
 * then punctuation. A key that no step knows gives 0. Buttons and modifiers become bit masks built
 * one flag at a time, and no state is kept between calls.
 */
#include "desktop/input_codes.h"

namespace platform {

namespace {

struct KeyPair {
  int qt;
  std::int16_t classic;
};

// Several Qt keys may share one code (Return and Enter both give 13), so the table cannot be read
// backwards.
constexpr KeyPair kNamedKeys[] = {
    {Qt::Key_Backspace, 8},    {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},         {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},        {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_Print, 44},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},        {Qt::Key_Meta, 91},   {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
};

// The keypad's own codes, which Qt reports as ordinary keys with the keypad modifier.
std::int16_t KeypadKeyOf(int key) {
  // Qt's digits are consecutive, so keypad 7 gives 96 + 7 = 103.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<std::int16_t>(96 + key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    // 0 sends VirtualKeyOf on to the general lookups, which is how the keypad's Enter still
    // becomes 13.
    default: return 0;
  }
}

// Qt names a key by the character it types, so the plain and the shifted character of one key lead
// to the same code: a semicolon and a colon are both 186.
std::int16_t PunctuationKeyOf(int key) {
  switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

}  // namespace

std::int16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // This must come before the digits: 5 is 101 with the keypad modifier and 53 without it, and
  // likewise plus is 107 or 187.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const std::int16_t keypad = KeypadKeyOf(key)) return keypad;
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
    return static_cast<std::int16_t>(key);  // Qt's codes of digits and letters are the classic ones
  }
  // F1 gives 112 and F24 gives 135.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
  }
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.qt == key) return pair.classic;
  }
  return PunctuationKeyOf(key);
}

// One button is a set of one, so the mask doubles as its code; a button other than the three gives
// 0.
std::int16_t MouseButtonOf(Qt::MouseButton button) { return MouseButtonsOf(button); }

std::int16_t MouseButtonsOf(Qt::MouseButtons buttons) {
  std::int16_t mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

// Ctrl and Alt together give 6; other modifiers, such as Meta, leave the mask as it is.
std::int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  std::int16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

}  // namespace platform
