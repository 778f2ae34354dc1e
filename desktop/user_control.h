#pragma once

#include <QImage>
#include <QString>
#include <QVariantList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/colour.h"
#include "desktop/drawing_surface.h"
#include "desktop/font.h"
#include "desktop/picture.h"
#include "desktop/property_bag.h"
#include "desktop/units.h"

class QShortcut;

namespace platform {

// An event a control raises to its container. The container's handler gets the arguments by
// reference and may change them; the control reads them back once the handler returns.
struct ControlEvent {
  const char* name;
  int id;
  QVariantList arguments;
};

// Mouse buttons and shift keys by their classic masks.
namespace mouse_button {
inline constexpr std::int16_t kLeft = 1;
inline constexpr std::int16_t kRight = 2;
inline constexpr std::int16_t kMiddle = 4;
}  // namespace mouse_button
namespace shift_mask {
inline constexpr std::int16_t kShift = 1;
inline constexpr std::int16_t kCtrl = 2;
inline constexpr std::int16_t kAlt = 4;
}  // namespace shift_mask

// The classic mouse pointer numbers.
namespace mouse_pointer {
inline constexpr std::int16_t kDefault = 0;
inline constexpr std::int16_t kArrow = 1;
inline constexpr std::int16_t kHourglass = 11;
inline constexpr std::int16_t kSizeAll = 15;
inline constexpr std::int16_t kCustom = 99;  // shows the mouse icon
}  // namespace mouse_pointer

// The host of a custom control: the window it lives in, with a persistent drawing surface, a
// shared font, mouse pointer and icon, access keys, ambient values and the property bag, turning
// Qt's events into the control's notifications in the order a control expects them:
//
//   life:   Initialize, InitProperties or ReadProperties, Resize, Show, ..., Hide, Terminate
//   click:  MouseDown, MouseUp, Click          (a press and release inside the control)
//   double: MouseDown, MouseUp, Click, DblClick, MouseUp   (no Click for the second press)
//   keys:   KeyDown, KeyPress, ..., KeyUp      (a held key repeats KeyDown and KeyPress only)
//
// A disabled host delivers no input at all. The control's code calls the host through the
// protected operations below; the window that holds the control drives its life through
// InitNew or Load, Save and Terminate.
class UserControl : public QWidget {
  Q_OBJECT

 public:
  explicit UserControl(QWidget* parent = nullptr);
  ~UserControl() override;

  // A control with no saved settings: Initialize, then InitProperties.
  void InitNew();
  // A saved control: Initialize, then ReadProperties. An error of the control's load passes to
  // the caller; what was read before it stays.
  void Load(const PropertyBag& bag);
  // WriteProperties into the bag.
  void Save(PropertyBag& bag);
  // Terminate, once. A derived control calls it from its destructor, as a base cannot reach the
  // derived handler from its own.
  void Terminate();

  // The ambient values the container offers. User mode is false while the control sits on a
  // design surface.
  bool AmbientUserMode() const { return userMode_; }
  void SetAmbientUserMode(bool userMode) { userMode_ = userMode; }
  // The instance name: the widget's object name.
  QString AmbientDisplayName() const { return objectName(); }
  // A new font object with the container's font.
  FontRef AmbientFont() const;
  // Whether the control should look like the window's default push button: the focused button
  // does, and the button marked default does while no other button has the focus.
  bool AmbientDisplayAsDefault() const;

  // Marks the control as a push button of its window, taking part in the default-button look.
  void SetActsAsButton(bool actsAsButton);
  // Marks the window's default button, as its design data says; Enter presses it.
  void SetDefaultButton(bool isDefault);

  // The persistent surface, the size of the client area; what is drawn stays until drawn over.
  const QImage& Surface() const { return surface_.Image(); }

  // The access keys the host listens for with Alt, one character each.
  const QString& HostAccessKeys() const { return accessKeys_; }
  const FontRef& HostFont() const { return font_; }
  std::int16_t HostMousePointer() const { return mousePointer_; }
  const PictureRef& HostMouseIcon() const { return mouseIcon_; }

 signals:
  // Every event the control raises, in order. Connect directly: the arguments are references.
  void EventRaised(platform::ControlEvent& event);
  // Every PropertyChanged notification, with the property's name.
  void PropertyChangedNotified(const QString& name);
  // The surface was cleared for a new paint.
  void SurfaceCleared();

 protected:
  // The notifications. The default handlers do nothing.
  virtual void UserControl_Initialize() {}
  virtual void UserControl_InitProperties() {}
  virtual void UserControl_ReadProperties(const PropertyBag&) {}
  virtual void UserControl_WriteProperties(PropertyBag&) {}
  virtual void UserControl_Resize() {}
  virtual void UserControl_Show() {}
  virtual void UserControl_Hide() {}
  virtual void UserControl_Terminate() {}
  virtual void UserControl_MouseDown(std::int16_t, std::int16_t, float, float) {}
  virtual void UserControl_MouseMove(std::int16_t, std::int16_t, float, float) {}
  virtual void UserControl_MouseUp(std::int16_t, std::int16_t, float, float) {}
  virtual void UserControl_Click() {}
  virtual void UserControl_DblClick() {}
  virtual void UserControl_KeyDown(std::int16_t, std::int16_t) {}
  virtual void UserControl_KeyUp(std::int16_t, std::int16_t) {}
  virtual void UserControl_KeyPress(std::int16_t) {}
  virtual void UserControl_AccessKeyPress(std::int16_t) {}
  virtual void UserControl_GotFocus() {}
  virtual void UserControl_LostFocus() {}
  virtual void UserControl_AmbientChanged(const QString&) {}

  // Clears the surface to the host's background colour and marks the window for repainting.
  void Cls();
  // Draws on the surface, with the host font selected; the window shows it at its next repaint.
  DrawingSurface& SurfaceForDrawing();
  // Gives the window a shape: outside the region nothing shows and the mouse does not hit. A
  // region of no pixels leaves nothing to show or to hit.
  void SetWindowRgn(const QRegion& region);
  // Copies the surface to the screen now, not at the next turn of the event loop.
  void RefreshHostWindow();

  // Fails with "Object variable or With block variable not set" for no font; nothing changes then.
  void SetHostFont(FontRef font);
  // Fails with "Invalid property value" for a number that names no pointer; nothing changes then.
  void SetHostMousePointer(std::int16_t number);
  // Fails with "Invalid picture" for a picture that is not an icon; nothing changes then.
  void SetHostMouseIcon(PictureRef icon);
  void SetHostAccessKeys(const QString& keys);
  void SetHostEnabled(bool enabled) { setEnabled(enabled); }
  // What a cleared surface shows, and so whatever the control leaves undrawn. A system colour is
  // looked up at each clear, so it follows the desktop's theme. The button face by default.
  ColourValue HostBackColor() const { return backColour_; }
  // Fails with "Invalid property value" for a value that names no colour; nothing changes then.
  // The surface is cleared to the new colour, as the last one would show wherever nothing is drawn.
  void SetHostBackColor(ColourValue colour);

  void PropertyChanged(const QString& name) { emit PropertyChangedNotified(name); }
  void RaiseEvent(ControlEvent& event) { emit EventRaised(event); }

  // Converts a length between units at 96 dots per inch.
  static double ScaleX(double value, ScaleUnit from, ScaleUnit to);

  // Whether the window under the pointer is this one: a window shape and a window lying over
  // the control both count. Answered from what the window system tells of the pointer over the
  // control's window (desktop/pointer_place.h), never from a global position.
  bool IsWindowUnderPointer() const;
  // Sends every mouse event to this window until the next release.
  void SetCapture();
  // Whether a mouse button that went down on this control is still down; its release comes back
  // here wherever the pointer is.
  bool HeldByTheMouse() const { return mouseButtonsDown_ != Qt::NoButton; }
  // Moves the focus as the keystrokes "{Tab}" and "+{Tab}" would; fails with "Invalid procedure
  // call or argument" for any other keys.
  void SendKeys(QStringView keys);

  // The colours the container paints with.
  Rgb ContainerBackColour() const;
  Rgb ContainerTextColour() const;

  // Qt's side.
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Initialize();
  void ApplyCursor();
  void ResizeSurface();
  void ResizeSurface(Rgb fill);
  void OnFocusChanged();
  void OnAccessKey(QChar key);
  bool ContainsPoint(QPoint point) const;
  Rgb BackRgb() const;

  bool initialized_ = false;
  bool terminated_ = false;
  bool userMode_ = true;
  bool actsAsButton_ = false;
  bool isDefault_ = false;
  bool displayAsDefault_ = false;
  bool captured_ = false;
  int clickCandidates_ = 0;            // buttons pressed inside whose release makes a click
  Qt::MouseButtons mouseButtonsDown_;  // pressed on this control, not yet released
  ColourValue backColour_ = SystemColourValue(system_colour::kButtonFace);
  DrawingSurface surface_;
  std::optional<Font> selectedFont_;  // what the surface has selected
  // The surface's scale for the screen the window is on, 0 until asked again: a control clears
  // its surface at every paint, and the screen's ratio changes only when the window moves.
  int surfaceScale_ = 0;
  FontRef font_;
  std::int16_t mousePointer_ = mouse_pointer::kDefault;
  PictureRef mouseIcon_;
  QString accessKeys_;
  std::vector<std::unique_ptr<QShortcut>> shortcuts_;
  std::vector<std::unique_ptr<QShortcut>> defaultKeys_;  // Enter, while the default button
  QMetaObject::Connection focusWatch_;
};

// The widget under a point of the screen, or null.
QWidget* WindowFromPoint(QPoint screenPoint);

}  // namespace platform
