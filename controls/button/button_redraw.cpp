// When and in which state the button paints, and its host's size, show and end notifications.
#include <QTimer>

#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

void StyledButton::Redraw(std::uint8_t state, bool force) {
  // A toggle button that is on is always shown down.
  if (IsSet(fields_.CheckBoxBehaviour) && IsSet(fields_.Value)) state = StateDown;
  if (!force && fields_.Caption == fields_.LastCaption && state == fields_.LastState) return;
  if (fields_.ClientHeight == 0 || !IsSet(fields_.PaintEnabled)) return;
  fields_.LastState = state;
  fields_.LastCaption = fields_.Caption;
  PaintLook(state);
}

void StyledButton::ShowLook(bool over, bool focus, std::uint8_t state) {
  fields_.IsOver = platform::ToFlag(over);
  fields_.HasFocus = platform::ToFlag(focus);
  Redraw(state, true);
}

void StyledButton::PaintLook(std::uint8_t state) {
  Cls();
  // A hovered custom-scheme button takes every colour, bevels included, from its hover face.
  const bool hoverFace = IsSet(fields_.IsOver) && fields_.ColorScheme == SchemeCustom;
  const ColourValue backColor = fields_.BackColor;
  if (hoverFace) {
    fields_.BackColor = fields_.BackOver;
    ApplyColorScheme();
  }
  PaintFaceAndBody(state);
  if (hoverFace) {
    fields_.BackColor = backColor;
    ApplyColorScheme();
  }
}

void StyledButton::PaintFaceAndBody(std::uint8_t state) {
  PaintRect(0, 0, fields_.ClientWidth, fields_.ClientHeight, fields_.FaceColor, platform::kFalse);
  if (!IsSet(fields_.Enabled)) {
    PaintDisabledBody();
    DrawPicture(PictureDisabled);
  } else if (state == StateUp) {
    PaintUpBody();
    DrawPicture(PictureUp);
  } else if (state == StateDown) {
    PaintDownBody();
    DrawPicture(PictureDown);
  }
}

void StyledButton::UserControl_Resize() {
  if (IsSet(fields_.CapturingBackground)) return;
  fields_.FocusRect = Rect{0, 0, width(), height()};
  fields_.ClientHeight = fields_.FocusRect.bottom;
  fields_.ClientWidth = fields_.FocusRect.right;
  Rect& focus = fields_.FocusRect;
  const std::int32_t type = fields_.ButtonType;
  const std::int32_t inset = type >= StyleThinBevel && type <= StyleOval ? 3
                             : type == StyleGradientFramed               ? 5
                                                                         : 4;
  focus = Rect{focus.left + inset, focus.top + inset, focus.right - inset, focus.bottom - inset};
  if (type == StyleGradientFramed) {
    focus = Rect{focus.left + 1, focus.top + 1, focus.right + 1, focus.bottom + 1};
  }
  CalcCaptionRect();
  BuildRegion();
  SetWindowRgn(fields_.ButtonRegion);
  if (fields_.ClientHeight != 0) Redraw(StateUp, true);
}

void StyledButton::UserControl_Show() {
  if (fields_.ButtonType == StyleTransparent) {
    if (!fields_.BackgroundDC) CreateBackgroundSurface();
    CaptureBackground();
  }
  fields_.PaintEnabled = platform::kTrue;
  ApplyColorScheme();
  Redraw(StateUp, true);
}

void StyledButton::UserControl_Terminate() {
  fields_.PaintEnabled = platform::kFalse;
  overTimer_->stop();
  fields_.BackgroundDC.reset();
}

}  // namespace controls
