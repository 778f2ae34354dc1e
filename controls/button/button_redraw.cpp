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
  look.lastCaptionMode = input.CaptionState;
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

void StyledButton::KeepPressedLightFace(const ButtonLook& look) {
  // Pressed, style 4 takes its light face anew from the face, without style 3's blue, and keeps
  // it for the paints that follow. This paint's body still sees the light face it had; the
  // button's own face is used, as a hover face is given back once the paint is over.
  if (PressesSoftFace(look)) {
    Colours().LightFaceColor = PressedSoftLightFace(Colours().FaceColor, IsSet(Saved().SoftBevel));
  }
}

void StyledButton::PaintLook(std::uint8_t state) {
  Cls();
  ButtonLook look = Look();
  if (ShowsCaptionBold(state)) {
    look.boldCaption = true;
    look.boldCaptionLayout = CaptionLayoutOf(Layout(), Saved(), MeasureInHostFont(true));
  }
  KeepPressedLightFace(look);
  NoteCaptionDrawn(PaintButton(SurfaceForDrawing(), look));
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
