#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "controls/button/button_colours.h"
#include "controls/button/button_fields.h"
#include "controls/button/button_layout.h"
#include "controls/button/button_look.h"
#include "controls/button/button_painting.h"
#include "controls/button/button_saved_keys.h"
#include "controls/button/button_values.h"
#include "desktop/font.h"
#include "desktop/user_control.h"

class QTimer;

namespace controls {

// The program's own push button: fourteen looks, four colour schemes, hover tracking, caption
// effects, pictures and an optional check-box behaviour.
//
// The files of the button, by concern:
//   model and input   button_properties, button_saved_keys (the table that loading, saving
//                     and the notifications read), button_persistence, access_keys,
//                     button_input
//   paint             button_redraw builds a ButtonLook and hands it to the free functions of
//                     button_painting.h: button_primitives, button_bodies, the three style
//                     files, button_caption, button_picture and button_picture_render
//   colours, layout   button_colours and button_layout, worked out from the saved properties
//                     and stored by button_relayout; button_region, button_background
class StyledButton : public platform::UserControl {
  Q_OBJECT

 public:
  explicit StyledButton(QWidget* parent = nullptr);
  ~StyledButton() override;

  // Properties. A write stores first, then recomputes and repaints what depends on it, and then
  // tells the host which saved property changed.
  ColourValue BackColor() const { return fields_.saved.BackColor; }
  void SetBackColor(ColourValue value);
  ColourValue BackOver() const { return fields_.saved.BackOver; }
  void SetBackOver(ColourValue value);
  ColourValue ForeColor() const { return fields_.saved.ForeColor; }
  void SetForeColor(ColourValue value);
  ColourValue ForeOver() const { return fields_.saved.ForeOver; }
  void SetForeOver(ColourValue value);
  ColourValue MaskColor() const { return fields_.saved.MaskColor; }
  void SetMaskColor(ColourValue value);
  std::int32_t ButtonType() const { return fields_.saved.ButtonType; }
  void SetButtonType(std::int32_t value);
  const QString& Caption() const { return fields_.saved.Caption; }
  void SetCaption(const QString& value);
  bool Enabled() const { return platform::IsSet(fields_.saved.Enabled); }
  void SetEnabled(bool value);
  platform::FontRef Font() const { return HostFont(); }
  void SetFont(platform::FontRef value);
  bool FontBold() const { return HostFont()->bold; }
  void SetFontBold(bool value);
  bool FontItalic() const { return HostFont()->italic; }
  void SetFontItalic(bool value);
  bool FontUnderline() const { return HostFont()->underline; }
  void SetFontUnderline(bool value);
  std::int16_t FontSize() const;
  void SetFontSize(std::int16_t value);
  QString FontName() const { return HostFont()->name; }
  void SetFontName(const QString& value);
  std::int32_t ColorScheme() const { return fields_.saved.ColorScheme; }
  void SetColorScheme(std::int32_t value);
  bool ShowFocusRect() const { return platform::IsSet(fields_.saved.ShowFocusRect); }
  void SetShowFocusRect(bool value);
  std::int32_t MousePointer() const { return HostMousePointer(); }
  void SetMousePointer(std::int32_t value);
  PictureRef MouseIcon() const { return HostMouseIcon(); }
  void SetMouseIcon(PictureRef value);
  bool HandPointer() const { return platform::IsSet(fields_.saved.HandPointer); }
  void SetHandPointer(bool value);
  bool SoftBevel() const { return platform::IsSet(fields_.saved.SoftBevel); }
  void SetSoftBevel(bool value);
  PictureRef PictureNormal() const { return fields_.saved.PictureNormal; }
  void SetPictureNormal(PictureRef value);
  PictureRef PictureOver() const { return fields_.saved.PictureOver; }
  void SetPictureOver(PictureRef value);
  std::int32_t PicturePosition() const { return fields_.saved.PicturePosition; }
  void SetPicturePosition(std::int32_t value);
  bool UseMaskColor() const { return platform::IsSet(fields_.saved.UseMaskColor); }
  void SetUseMaskColor(bool value);
  bool UseGreyscale() const { return platform::IsSet(fields_.saved.UseGreyscale); }
  void SetUseGreyscale(bool value);
  std::int32_t SpecialEffect() const { return fields_.saved.SpecialEffect; }
  void SetSpecialEffect(std::int32_t value);
  bool CheckBoxBehaviour() const { return platform::IsSet(fields_.saved.CheckBoxBehaviour); }
  void SetCheckBoxBehaviour(bool value);
  bool Value() const { return platform::IsSet(fields_.saved.Value); }
  void SetValue(bool value);
  static QString Version() { return QStringLiteral("2.0.6 B"); }

  // The saved keys in the order they are saved and loaded, each with its notification name.
  static const SavedKeyTable& SavedKeys();
  static const SavedKeyRow& RowOf(SavedKey key);
  // The saved keys that hold a text a person reads, which a window's design may translate.
  static QStringList TextKeys();

  // Stops painting: writes still store, lay out and notify, but nothing is drawn until Refresh.
  void DisableRefresh();
  // Recomputes colours and layout, allows painting again and repaints.
  void Refresh();

  // Paints the look that input would bring about, for previews: over as if the pointer were on
  // the button, focus as if it had the focus, in the state given. Later input changes it again.
  void ShowLook(bool over, bool focus, std::uint8_t state);

  // Whether the last paint showed the button down: pressed, or a toggle that is on.
  bool ShownDown() const { return Memory().LastState == StateDown; }

  // Everything the button holds, for what draws or checks it from outside: the preview tool
  // takes its window shape from here.
  const ButtonFields& Fields() const { return fields_; }

  // Paints the button in the state asked for; unless forced, only if the state or the caption
  // changed since the last paint.
  void Redraw(std::uint8_t state, bool force);
  // Fills the scheme colours from ColorScheme.
  void ApplyColorScheme();
  // Moves each channel by the amount (halved with SoftBevel), or blue in proportion to itself.
  Rgb ShadeColor(Rgb colour, std::int32_t amount, bool proportionalBlue) const;
  // A picture's own size in pixels, halves to even.
  static QSize PicturePixels(const platform::Picture& picture);

 protected:
  // What a paint of the button as it is now would read.
  ButtonLook Look() const;
  // Keeps the mode of the caption a paint drew, for the next paint's picture behind it.
  void NoteCaptionDrawn(CaptionDrawn mode);

  // Lays out the caption and the picture anew, from the caption, the font, the picture and the
  // size.
  void CalcCaptionRect();

  void UserControl_Initialize() override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(const platform::PropertyBag& bag) override;
  void UserControl_WriteProperties(platform::PropertyBag& bag) override;
  void UserControl_Resize() override;
  void UserControl_Show() override;
  void UserControl_Hide() override;
  void UserControl_Terminate() override;
  void UserControl_MouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
  void UserControl_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) override;
  void UserControl_MouseUp(std::int16_t button, std::int16_t shift, float x, float y) override;
  void UserControl_Click() override;
  void UserControl_DblClick() override;
  void UserControl_KeyDown(std::int16_t keyCode, std::int16_t shift) override;
  void UserControl_KeyUp(std::int16_t keyCode, std::int16_t shift) override;
  void UserControl_KeyPress(std::int16_t keyAscii) override;
  void UserControl_AccessKeyPress(std::int16_t keyAscii) override;
  void UserControl_GotFocus() override;
  void UserControl_LostFocus() override;
  void UserControl_AmbientChanged(const QString& name) override;

 private:
  // The parts of the fields by name, so that each routine shows which it reaches.
  const SavedProperties& Saved() const { return fields_.saved; }
  SavedProperties& Saved() { return fields_.saved; }
  const SchemeColours& Colours() const { return fields_.colours; }
  SchemeColours& Colours() { return fields_.colours; }
  const ButtonLayout& Layout() const { return fields_.layout; }
  ButtonLayout& Layout() { return fields_.layout; }
  const PaintMemory& Memory() const { return fields_.input; }
  PaintMemory& Memory() { return fields_.input; }

  // Model.
  // A click of a toggle button flips its value, which the paint that follows shows.
  void FlipValue();
  // Tells the host that a saved key changed, under the key's notification name.
  void NotifyChanged(SavedKey key);
  // The steps a colour write ends with: new scheme colours, a repaint, the notification.
  void RecolourAndNotify(SavedKey key);
  // The steps a caption or font write ends with: a new caption layout and an up repaint.
  void RelayOutCaption();
  void SetAccessKeys();
  void LoadHandCursor();

  // Input.
  void OverTimer_Timer();
  bool IsMouseOver() const;
  // Each says whether the button is still there once the container's handler has run.
  bool RaiseMouseEvent(const char* name, ButtonEvent id, std::int16_t& button, std::int16_t& shift,
                       float& x, float& y);
  bool RaiseKeyEvent(const char* name, ButtonEvent id, std::int16_t& keyCode, std::int16_t& shift);
  bool RaiseSimpleEvent(const char* name, ButtonEvent id);

  // Paint.
  void PaintLook(std::uint8_t state);
  bool ShowsCaptionBold(std::uint8_t state) const;
  // Before a paint: the light face the look leaves for the paints that follow.
  void KeepPressedLightFace(const ButtonLook& look);
  ContainerColours ContainerColoursNow() const;
  void BuildRegion();
  void CaptureBackground();
  void CreateBackgroundSurface();

  // Caption and picture.
  void CalcPictureSize();
  // Measures a caption as DrawTextA does, in the host's font or its bold face.
  CaptionMeasure MeasureInHostFont(bool bold = false);
  // The caption in the window system's code page, as DrawTextA takes it.
  const std::string& AnsiCaption(const QString& caption) const;

  ButtonFields fields_;
  QTimer* overTimer_;
  // The caption's bytes in the window system's code page, kept from the last paint or measure: a
  // caption seldom changes, and neither should pay for converting it each time.
  mutable QString convertedCaption_;
  mutable std::string captionBytes_;
};

}  // namespace controls
