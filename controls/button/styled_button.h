#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "controls/button/button_fields.h"
#include "controls/button/button_values.h"
#include "platform/font.h"
#include "platform/user_control.h"

class QTimer;

namespace controls {

// The lines of one of the rounded gradient look's accent sets.
struct AccentColours;

// The program's own push button: fourteen looks, four colour schemes, hover tracking, caption
// effects, pictures and an optional check-box behaviour.
//
// The files of the button, by concern:
//   model and input   button_properties, button_persistence, access_keys, button_input
//   paint             button_redraw, button_colours, button_bodies and the three style files
//   caption, picture  button_layout, button_caption, button_picture, button_picture_render
class StyledButton : public platform::UserControl {
  Q_OBJECT

 public:
  explicit StyledButton(QWidget* parent = nullptr);
  ~StyledButton() override;

  // Properties. A write stores first, then recomputes and repaints what depends on it, and then
  // tells the host which saved property changed.
  ColourValue BackColor() const { return fields_.BackColor; }
  void SetBackColor(ColourValue value);
  ColourValue BackOver() const { return fields_.BackOver; }
  void SetBackOver(ColourValue value);
  ColourValue ForeColor() const { return fields_.ForeColor; }
  void SetForeColor(ColourValue value);
  ColourValue ForeOver() const { return fields_.ForeOver; }
  void SetForeOver(ColourValue value);
  ColourValue MaskColor() const { return fields_.MaskColor; }
  void SetMaskColor(ColourValue value);
  std::int32_t ButtonType() const { return fields_.ButtonType; }
  void SetButtonType(std::int32_t value);
  const QString& Caption() const { return fields_.Caption; }
  void SetCaption(const QString& value);
  bool Enabled() const { return platform::IsSet(fields_.Enabled); }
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
  std::int32_t ColorScheme() const { return fields_.ColorScheme; }
  void SetColorScheme(std::int32_t value);
  bool ShowFocusRect() const { return platform::IsSet(fields_.ShowFocusRect); }
  void SetShowFocusRect(bool value);
  std::int32_t MousePointer() const { return HostMousePointer(); }
  void SetMousePointer(std::int32_t value);
  PictureRef MouseIcon() const { return HostMouseIcon(); }
  void SetMouseIcon(PictureRef value);
  bool HandPointer() const { return platform::IsSet(fields_.HandPointer); }
  void SetHandPointer(bool value);
  std::int32_t hwnd() const { return platform::HandleOf(this); }
  bool SoftBevel() const { return platform::IsSet(fields_.SoftBevel); }
  void SetSoftBevel(bool value);
  PictureRef PictureNormal() const { return fields_.PictureNormal; }
  void SetPictureNormal(PictureRef value);
  PictureRef PictureOver() const { return fields_.PictureOver; }
  void SetPictureOver(PictureRef value);
  std::int32_t PicturePosition() const { return fields_.PicturePosition; }
  void SetPicturePosition(std::int32_t value);
  bool UseMaskColor() const { return platform::IsSet(fields_.UseMaskColor); }
  void SetUseMaskColor(bool value);
  bool UseGreyscale() const { return platform::IsSet(fields_.UseGreyscale); }
  void SetUseGreyscale(bool value);
  std::int32_t SpecialEffect() const { return fields_.SpecialEffect; }
  void SetSpecialEffect(std::int32_t value);
  bool CheckBoxBehaviour() const { return platform::IsSet(fields_.CheckBoxBehaviour); }
  void SetCheckBoxBehaviour(bool value);
  bool Value() const { return platform::IsSet(fields_.Value); }
  void SetValue(bool value);
  static QString Version() { return QStringLiteral("2.0.6 B"); }

  // Stops painting: writes still store, lay out and notify, but nothing is drawn until Refresh.
  void DisableRefresh();
  // Recomputes colours and layout, allows painting again and repaints.
  void Refresh();

  // Paints the look that input would bring about, for previews: over as if the pointer were on
  // the button, focus as if it had the focus, in the state given. Later input changes it again.
  void ShowLook(bool over, bool focus, std::uint8_t state);

  // What the painting and the tests read.
  const ButtonFields& Fields() const { return fields_; }

  // Paints the button in the state asked for; unless forced, only if the state or the caption
  // changed since the last paint.
  void Redraw(std::uint8_t state, bool force);
  // Fills the scheme colours from ColorScheme.
  void ApplyColorScheme();
  // Moves each channel by the amount (halved with SoftBevel), or blue in proportion to itself.
  Rgb ShadeColor(Rgb colour, std::int32_t amount, bool proportionalBlue) const;
  // Mixes the colour with white; level 255 is white.
  static Rgb BlendWithWhite(Rgb colour, std::int32_t level);
  // A colour value as RGB; black for a value that names no colour.
  static Rgb TranslateColor(ColourValue value);

 protected:
  // What the style bodies draw with; the painted pixels of each are fixed, so the tests reach
  // them too. Colours are RGB. Everything is drawn on the host surface and clipped to it.

  // A filled rectangle, or with outline its one-pixel ring just inside.
  void PaintRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                 Rgb colour, Flag outline);
  // A filled ellipse in the rectangle with a two-pixel outline.
  void PaintEllipse(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                    Rgb outline, Rgb fill);
  // A line from (x1, y1) up to, not including, (x2, y2).
  void PaintLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Rgb colour);
  // One or two rings along the client edges, inset 0 or −1: c1 top-left and c2 bottom-right of
  // the outer ring, c3 and c4 of the inner one.
  void PaintBevel(Rgb c1, Rgb c2, Rgb c3, Rgb c4, std::int16_t inset, Flag outerOnly);
  void PaintPixel(std::int32_t x, std::int32_t y, Rgb colour);
  // The dotted focus rectangle, while the button has the focus and shows it.
  void PaintFocusRect();
  // Rows 1 to H in the base colour, darkened by depth / H more on each row, as the gradient
  // looks draw their faces; from the bottom, row H - 1 is the first and row 0 the last.
  void PaintGradient(Rgb base, float depth, bool proportionalBlue, bool fromBottom);

  // The caption in one of the CaptionMode looks, and the effect copies behind it.
  void DrawCaption(std::uint8_t mode);
  void DrawCaptionEffect(const Rect& rect);
  // The picture in one of the PictureMode looks, and the effect copies behind it, moved by the
  // offset as the picture is.
  void DrawPicture(std::uint8_t mode);
  void DrawPictureEffect(std::int32_t offset, const PictureRef& picture);
  // Composes the picture onto the surface at (x, y), w by h pixels (below 0: the picture's own
  // size), touching nothing outside that area. Pixels of the mask colour are see-through while
  // UseMaskColor is set. The others are drawn in the picture's own colours, grey, or faded into
  // what lies below; or, given a fill colour, all in that colour (with darkOnly, only the
  // picture's darker pixels).
  void RenderPicture(platform::DrawingSurface& surface, std::int32_t x, std::int32_t y,
                     std::int32_t w, std::int32_t h, const PictureRef& picture, Rgb mask,
                     std::optional<Rgb> fill, bool darkOnly, bool greyscale, bool blend);

  // Where the caption and the picture go, from the caption, the font, the picture and the size.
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
  // Model.
  // The steps a colour write ends with: new scheme colours, a repaint, the notification.
  void RecolourAndNotify(const QString& name);
  // The steps a caption or font write ends with: a new caption layout and an up repaint.
  void RelayOutCaption();
  void SetAccessKeys();
  void LoadHandCursor();

  // Input.
  void OverTimer_Timer();
  bool IsMouseOver() const;
  void RaiseMouseEvent(const char* name, ButtonEvent id, std::int16_t& button, std::int16_t& shift,
                       float& x, float& y);
  void RaiseKeyEvent(const char* name, ButtonEvent id, std::int16_t& keyCode, std::int16_t& shift);
  void RaiseSimpleEvent(const char* name, ButtonEvent id);

  // Paint.
  void PaintLook(std::uint8_t state);
  void PaintFaceAndBody(std::uint8_t state);
  void PaintUpBody();
  void PaintDownBody();
  void PaintDisabledBody();

  // The style bodies: what each look draws over the face, one function per style and state.
  // A style shares another's body where the two draw the same.
  struct StyleBodies {
    void (StyledButton::*up)();
    void (StyledButton::*down)();
    void (StyledButton::*disabled)();
  };
  static const StyleBodies* BodiesOf(std::int32_t type);
  // What the bodies share (button_bodies).
  std::uint8_t HoverCaptionMode() const;
  bool ShowsAsDefault() const;
  void PaintInnerCorners(Rgb colour);
  void EtchedCaptionOnly();
  // Bevel rings and frames (button_bevel_styles).
  void FramedBevelUp();
  void FramedBevelDown();
  void FramedBevelDisabled();
  void Classic3DUp();
  void Classic3DDown();
  void Classic3DDisabled();
  void ThickBevelUp();
  void ThickBevelDown();
  void ThickBevelDisabled();
  void ThinBevelUp();
  void ThinBevelDown();
  void ThinBevelDisabled();
  void HoverThinBevelUp();
  void Hover3DUp();
  void Hover3DDown();
  // Vertical gradients (button_gradient_styles).
  void PaintRoundedFrame(Rgb frame, Rgb corners);
  void PaintRoundedAccents(const AccentColours& colours);
  void PaintRoundedEdge();
  void PaintGradientFrames();
  void DrawCaptionBoldWhenDefault();
  void RoundedGradientUp();
  void RoundedGradientDown();
  void RoundedGradientDisabled();
  void GradientFramedUp();
  void GradientFramedDown();
  void GradientFramedDisabled();
  // Shaped and flat looks (button_shaped_styles).
  void PaintRoundedSoft(std::uint8_t captionMode);
  void PaintCaptionFocusFrame();
  void CopyBackground();
  void RoundedSoftUp();
  void RoundedSoftDown();
  void RoundedSoftDisabled();
  void EtchedUp();
  void EtchedDown();
  void EtchedDisabled();
  void SelectionHoverUp();
  void SelectionHoverDown();
  void SelectionHoverDisabled();
  void TransparentUp();
  void TransparentDown();
  void TransparentDisabled();
  void OvalUp();
  void OvalDown();
  void BuildRegion();
  void CaptureBackground();
  void CreateBackgroundSurface();

  // Caption and picture.
  void CalcPictureSize();
  // A picture's own size in pixels, halves to even.
  QSize PicturePixels(const platform::Picture& picture) const;
  // How a picture is drawn at one place: its own colours unless a fill colour is given.
  struct PictureInk {
    std::optional<Rgb> fill = std::nullopt;
    bool darkOnly = false;
    bool greyscale = false;
    bool blend = false;
  };
  // The picture at (x, y) in the layout's picture size.
  void RenderAt(const PictureRef& picture, std::int32_t x, std::int32_t y, PictureInk ink);
  void DrawUpPicture();
  void DrawDownPicture();
  void DrawDisabledPicture();
  void CalcPicturePosition();
  // The caption as DrawTextA takes it: its code page bytes and its number of characters.
  int CaptionText(Rect& rect, std::uint32_t flags);
  // The caption's text alone, in one colour, centred and wrapped in the rectangle.
  void DrawCaptionText(Rgb colour, Rect rect);

  ButtonFields fields_;
  QTimer* overTimer_;
};

}  // namespace controls
