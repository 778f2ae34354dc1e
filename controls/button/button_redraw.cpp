// When and in which state the button paints, and its host's size, show and end notifications.
#include <QTimer>

#include "controls/button/button_colours.h"
#include "controls/button/styled_button.h"

namespace controls {

using platform::IsSet;

void StyledButton::Redraw(std::uint8_t state, bool force) {
  // A toggle button that is on is always shown down.
  if (IsSet(Saved().CheckBoxBehaviour) && IsSet(Saved().Value)) state = StateDown;
  if (!force && Saved().Caption == Memory().LastCaption && state == Memory().LastState) return;
  if (Layout().ClientHeight == 0 || !IsSet(Memory().PaintEnabled)) return;
  Memory().LastState = state;
  Memory().LastCaption = Saved().Caption;
  PaintLook(state);
}

void StyledButton::ShowLook(bool over, bool focus, std::uint8_t state) {
  Memory().IsOver = platform::ToFlag(over);
  Memory().HasFocus = platform::ToFlag(focus);
  Redraw(state, true);
}

ButtonLook StyledButton::Look() const {
  const SavedProperties& saved = Saved();
  const PaintMemory& input = Memory();
  ButtonLook look;
  look.type = saved.ButtonType;
  look.scheme = saved.ColorScheme;
  look.effect = saved.SpecialEffect;
  look.picturePosition = saved.PicturePosition;
  look.over = IsSet(input.IsOver);
  // A hovered custom-scheme button takes every colour, bevels included, from its hover face.
  // The custom scheme takes nothing from the container.
  look.colours = look.over && saved.ColorScheme == SchemeCustom
                     ? SchemeColoursOf(saved, saved.BackOver, ContainerColours{})
                     : Colours();
  look.layout = Layout();
  look.state = input.LastState;
  look.focus = IsSet(input.HasFocus);
  // Asked afresh at each paint: the container decides which button looks like its default.
  look.isDefault = AmbientDisplayAsDefault();
  look.showFocusRect = IsSet(saved.ShowFocusRect);
  look.enabled = IsSet(saved.Enabled);
  look.softBevel = IsSet(saved.SoftBevel);
  look.useMaskColor = IsSet(saved.UseMaskColor);
  look.useGreyscale = IsSet(saved.UseGreyscale);
  look.caption = saved.Caption;
  look.captionBytes = AnsiCaption(saved.Caption);
  look.pictureNormal = saved.PictureNormal;
  look.pictureOver = saved.PictureOver;
  look.background = fields_.BackgroundDC.get();
  return look;
}

void StyledButton::NoteCaptionDrawn(CaptionDrawn mode) {
  if (mode) Memory().CaptionState = *mode;
}

bool StyledButton::ShowsCaptionBold(std::uint8_t state) const {
  return Saved().ButtonType == StyleGradientFramed && IsSet(Saved().Enabled) && state == StateUp &&
         AmbientDisplayAsDefault();
}

void StyledButton::KeepPressedFace(ButtonLook& look) {
  // Style 4's pressed body shades its caption's copies from the sunken face, and then its light
  // face is taken anew from the face, without style 3's blue: that stays for the paints that
  // follow, a picture behind the caption in this one included. The button's own face is used, as
  // a hover face is given back once the paint is over.
  Colours().LightFaceColor = ShadeColor(Colours().FaceColor, 48, false);
  look.colours.LightFaceColor = look.Shade(look.colours.FaceColor, 48, false);
}

void StyledButton::PaintLook(std::uint8_t state) {
  Cls();
  // Style 14 shows the window's default button with its caption bold: the host's font is made
  // bold, and the caption laid out in it, for the body, and both are taken back before the
  // picture. Painting is off meanwhile, so the font writes' own repaints do nothing.
  const bool bold = ShowsCaptionBold(state);
  const bool wasBold = bold && FontBold();
  if (bold) {
    Memory().PaintEnabled = platform::kFalse;
    SetFontBold(true);
  }
  ButtonLook look = Look();
  platform::DrawingSurface* surface = &SurfaceForDrawing();
  PaintRect(*surface, 0, 0, Layout().ClientWidth, Layout().ClientHeight, look.colours.FaceColor,
            platform::kFalse);
  CaptionDrawn caption;
  std::uint8_t picture = PictureUp;
  if (!look.enabled) {
    caption = PaintDisabledBody(*surface, look);
    picture = PictureDisabled;
  } else if (state == StateUp) {
    caption = PaintUpBody(*surface, look);
  } else if (state == StateDown) {
    caption = PaintDownBody(*surface, look);
    if (look.type == StyleRoundedSoft) KeepPressedFace(look);
    picture = PictureDown;
  } else {
    return;
  }
  if (bold) {
    SetFontBold(wasBold);
    Memory().PaintEnabled = platform::kTrue;
    look.layout = Layout();
    surface = &SurfaceForDrawing();  // in the font taken back
  }
  NoteCaptionDrawn(caption);
  DrawPicture(*surface, look, picture, Memory().CaptionState);
}

void StyledButton::UserControl_Resize() {
  if (IsSet(Memory().CapturingBackground)) return;
  Layout() = WithWindowSize(Layout(), Saved().ButtonType, size());
  CalcCaptionRect();
  BuildRegion();
  SetWindowRgn(Layout().ButtonRegion);
  if (Layout().ClientHeight != 0) Redraw(StateUp, true);
}

void StyledButton::UserControl_Show() {
  if (Saved().ButtonType == StyleTransparent) {
    if (!fields_.BackgroundDC) CreateBackgroundSurface();
    CaptureBackground();
  }
  Memory().PaintEnabled = platform::kTrue;
  ApplyColorScheme();
  Redraw(StateUp, true);
}

void StyledButton::UserControl_Terminate() {
  Memory().PaintEnabled = platform::kFalse;
  overTimer_->stop();
  fields_.BackgroundDC.reset();
}

}  // namespace controls
