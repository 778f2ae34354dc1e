// The button's properties and their write effects, and its two public methods.
#include <QTimer>
#include <cmath>
#include <limits>

#include "controls/button/button_accessible.h"
#include "controls/button/button_colours.h"
#include "controls/button/styled_button.h"
#include "desktop/resource_cursor.h"
#include "system/error.h"

namespace controls {

using platform::IsSet;
using platform::ToFlag;

namespace {
// The program's resource number of the hand cursor.
constexpr int kHandCursor = 101;
}  // namespace

StyledButton::StyledButton(QWidget* parent)
    : platform::UserControl(parent), overTimer_(new QTimer(this)) {
  overTimer_->setObjectName(QStringLiteral("OverTimer"));
  overTimer_->setInterval(3);
  connect(overTimer_, &QTimer::timeout, this, [this] { OverTimer_Timer(); });
  SetActsAsButton(true);
  ExposeToAssistiveTools(*this);
}

StyledButton::~StyledButton() { Terminate(); }

void StyledButton::RecolourAndNotify(SavedKey key) {
  ApplyColorScheme();
  Redraw(Memory().LastState, true);
  NotifyChanged(key);
}

void StyledButton::RelayOutCaption() {
  CalcCaptionRect();
  Redraw(StateUp, true);
}

void StyledButton::SetBackColor(ColourValue value) {
  Saved().BackColor = value;
  // While designing, the hover face follows the face; at run time it is set on its own.
  if (!AmbientUserMode()) Saved().BackOver = value;
  RecolourAndNotify(SavedKey::BackColor);
}

void StyledButton::SetBackOver(ColourValue value) {
  Saved().BackOver = value;
  RecolourAndNotify(SavedKey::BackOver);
}

void StyledButton::SetForeColor(ColourValue value) {
  Saved().ForeColor = value;
  if (!AmbientUserMode()) Saved().ForeOver = value;
  RecolourAndNotify(SavedKey::ForeColor);
}

void StyledButton::SetForeOver(ColourValue value) {
  Saved().ForeOver = value;
  RecolourAndNotify(SavedKey::ForeOver);
}

void StyledButton::SetMaskColor(ColourValue value) {
  Saved().MaskColor = value;
  RecolourAndNotify(SavedKey::MaskColor);
}

void StyledButton::SetButtonType(std::int32_t value) {
  Saved().ButtonType = value;
  if (value == StyleEtched && !AmbientUserMode()) {
    HostFont()->bold = true;
  } else if (value == StyleTransparent && IsSet(Memory().PaintEnabled)) {
    CaptureBackground();
  }
  // The scheme colours stay; the new style gets its focus inset, layout and shape.
  UserControl_Resize();
  NotifyChanged(SavedKey::ButtonType);
}

void StyledButton::SetCaption(const QString& value) {
  Saved().Caption = value;
  SetAccessKeys();
  RelayOutCaption();
  NotifyChanged(SavedKey::Caption);
}

void StyledButton::SetEnabled(bool value) {
  Saved().Enabled = ToFlag(value);
  Redraw(StateUp, true);
  SetHostEnabled(value);
  NotifyChanged(SavedKey::Enabled);
}

void StyledButton::SetFont(platform::FontRef value) {
  SetHostFont(std::move(value));
  RelayOutCaption();
  NotifyChanged(SavedKey::Font);
}

// The font attributes change the host's font object itself, which is what gets saved, so they
// send no notification of their own.
void StyledButton::SetFontBold(bool value) {
  HostFont()->bold = value;
  RelayOutCaption();
}

void StyledButton::SetFontItalic(bool value) {
  HostFont()->italic = value;
  RelayOutCaption();
}

void StyledButton::SetFontUnderline(bool value) {
  HostFont()->underline = value;
  RelayOutCaption();
}

std::int16_t StyledButton::FontSize() const {
  // std::nearbyint rounds halves to even in the default rounding mode: 8.5 reads as 8.
  return static_cast<std::int16_t>(std::nearbyint(HostFont()->size));
}

void StyledButton::SetFontSize(std::int16_t value) {
  HostFont()->size = value;
  RelayOutCaption();
}

void StyledButton::SetFontName(const QString& value) {
  HostFont()->name = value;
  RelayOutCaption();
}

void StyledButton::SetColorScheme(std::int32_t value) {
  Saved().ColorScheme = value;
  ApplyColorScheme();
  Redraw(StateUp, true);
  NotifyChanged(SavedKey::ColorScheme);
}

void StyledButton::SetShowFocusRect(bool value) {
  Saved().ShowFocusRect = ToFlag(value);
  Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::ShowFocusRect);
}

void StyledButton::SetMousePointer(std::int32_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw platform::ClassicError(
        platform::errors::kOverflow,
        "mouse pointer " + std::to_string(value) + " is not a 16-bit number");
  }
  SetHostMousePointer(static_cast<std::int16_t>(value));
  NotifyChanged(SavedKey::MousePointer);
}

void StyledButton::SetMouseIcon(PictureRef value) {
  try {
    SetHostMouseIcon(std::move(value));
  } catch (const platform::Error&) {
    // The host's refusal does not stop the write; the notification goes out regardless.
  }
  NotifyChanged(SavedKey::MouseIcon);
}

void StyledButton::SetHandPointer(bool value) {
  Saved().HandPointer = ToFlag(value);
  if (value) {
    LoadHandCursor();
  } else {
    SetHostMouseIcon(nullptr);
    SetHostMousePointer(platform::mouse_pointer::kArrow);
  }
  NotifyChanged(SavedKey::HandPointer);
}

void StyledButton::LoadHandCursor() {
  // Loaded first, so a cursor that cannot be read leaves pointer and icon as they were.
  const PictureRef hand = platform::LoadResourceCursor(kHandCursor);
  SetHostMouseIcon(hand);
  SetHostMousePointer(platform::mouse_pointer::kCustom);
}

void StyledButton::SetSoftBevel(bool value) {
  Saved().SoftBevel = ToFlag(value);
  RecolourAndNotify(SavedKey::SoftBevel);
}

void StyledButton::SetPictureNormal(PictureRef value) {
  Saved().PictureNormal = std::move(value);
  CalcPictureSize();
  CalcCaptionRect();
  Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::PictureNormal);
}

void StyledButton::SetPictureOver(PictureRef value) {
  Saved().PictureOver = std::move(value);
  if (IsSet(Memory().IsOver)) Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::PictureOver);
}

void StyledButton::SetPicturePosition(std::int32_t value) {
  Saved().PicturePosition = value;
  NotifyChanged(SavedKey::PicturePosition);
  CalcCaptionRect();
  Redraw(Memory().LastState, true);
}

void StyledButton::SetUseMaskColor(bool value) {
  Saved().UseMaskColor = ToFlag(value);
  if (Saved().PictureNormal) Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::UseMaskColor);
}

void StyledButton::SetUseGreyscale(bool value) {
  Saved().UseGreyscale = ToFlag(value);
  if (Saved().PictureNormal) Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::UseGreyscale);
}

void StyledButton::SetSpecialEffect(std::int32_t value) {
  Saved().SpecialEffect = value;
  Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::SpecialEffect);
}

void StyledButton::SetCheckBoxBehaviour(bool value) {
  Saved().CheckBoxBehaviour = ToFlag(value);
  Redraw(Memory().LastState, true);
  NotifyChanged(SavedKey::CheckBoxBehaviour);
}

void StyledButton::SetValue(bool value) {
  Saved().Value = ToFlag(value);
  // Redraw shows a toggle button that is on as down by itself.
  if (IsSet(Saved().CheckBoxBehaviour)) Redraw(StateUp, true);
  NotifyChanged(SavedKey::Value);
}

void StyledButton::FlipValue() {
  // Only stored: the click that flips it is what the container hears of.
  Saved().Value = IsSet(Saved().Value) ? platform::kFalse : platform::kTrue;
}

void StyledButton::DisableRefresh() { Memory().PaintEnabled = platform::kFalse; }

void StyledButton::Refresh() {
  if (Saved().ButtonType == StyleTransparent) CaptureBackground();
  ApplyColorScheme();
  CalcCaptionRect();
  Memory().PaintEnabled = platform::kTrue;
  Redraw(Memory().LastState, true);
}

Rgb StyledButton::ShadeColor(Rgb colour, std::int32_t amount, bool proportionalBlue) const {
  return ShadeColour(colour, amount, proportionalBlue, IsSet(Saved().SoftBevel));
}

ContainerColours StyledButton::ContainerColoursNow() const {
  return ContainerColours{ContainerBackColour(), ContainerTextColour()};
}

void StyledButton::ApplyColorScheme() {
  Colours() = SchemeColoursOf(Saved(), Saved().BackColor, ContainerColoursNow());
}

}  // namespace controls
