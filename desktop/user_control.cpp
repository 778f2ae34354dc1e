#include "desktop/user_control.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include "desktop/input_codes.h"
#include "desktop/pointer_place.h"
#include "desktop/qt_colour.h"
#include "desktop/surface_scale.h"
#include "desktop/units.h"
#include "system/error.h"

namespace platform {

namespace {

// The Qt cursor of a classic pointer number; nothing for numbers that name none.
std::optional<Qt::CursorShape> CursorShapeOf(std::int16_t number) {
  switch (number) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::ArrowCursor;  // the little "icon" square has no Qt counterpart
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return std::nullopt;
  }
}

bool IsPointerNumber(std::int16_t number) {
  return number == mouse_pointer::kDefault || number == mouse_pointer::kCustom ||
         CursorShapeOf(number).has_value();
}

}  // namespace

UserControl::UserControl(QWidget* parent) : QWidget(parent), font_(Font::FromQFont(font())) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // moves without a button held reach the control too
  WatchThePointer();
  setAttribute(Qt::WA_OpaquePaintEvent);
  ResizeSurface();
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { OnFocusChanged(); });
}

// A focused window losing its focus as Qt takes it down must not reach a half-destroyed control.
UserControl::~UserControl() { disconnect(focusWatch_); }

void UserControl::Initialize() {
  initialized_ = true;
  displayAsDefault_ = AmbientDisplayAsDefault();
  UserControl_Initialize();
}

void UserControl::InitNew() {
  Initialize();
  UserControl_InitProperties();
}

void UserControl::Load(const PropertyBag& bag) {
  Initialize();
  UserControl_ReadProperties(bag);
}

void UserControl::Save(PropertyBag& bag) { UserControl_WriteProperties(bag); }

void UserControl::Terminate() {
  if (!initialized_ || terminated_) return;
  terminated_ = true;
  UserControl_Terminate();
}

FontRef UserControl::AmbientFont() const {
  return Font::FromQFont(parentWidget() ? parentWidget()->font() : QApplication::font());
}

bool UserControl::AmbientDisplayAsDefault() const {
  if (!actsAsButton_) return false;
  // The window's focus widget, not the application's: an inactive window keeps its looks.
  const QWidget* focus = window()->focusWidget();
  if (focus == this) return true;
  if (!isDefault_) return false;
  const auto* focusedControl = qobject_cast<const UserControl*>(focus);
  return focusedControl == nullptr || !focusedControl->actsAsButton_;
}

void UserControl::SetActsAsButton(bool actsAsButton) {
  actsAsButton_ = actsAsButton;
  OnFocusChanged();
}

void UserControl::SetDefaultButton(bool isDefault) {
  isDefault_ = isDefault;
  defaultKeys_.clear();
  if (isDefault) {
    // Enter anywhere in the window presses the default button, unless another button has the
    // focus: Enter is that button's own key then.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto shortcut = std::make_unique<QShortcut>(QKeySequence(key), this);
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut.get(), &QShortcut::activated, this, [this] {
        const auto* focused = qobject_cast<const UserControl*>(window()->focusWidget());
        if (focused != nullptr && focused != this && focused->actsAsButton_) return;
        OnAccessKey(QChar(u'\r'));
      });
      defaultKeys_.push_back(std::move(shortcut));
    }
  }
  OnFocusChanged();
}

void UserControl::OnFocusChanged() {
  const bool displayAsDefault = AmbientDisplayAsDefault();
  if (displayAsDefault == displayAsDefault_) return;
  displayAsDefault_ = displayAsDefault;
  if (initialized_ && !terminated_) UserControl_AmbientChanged(QStringLiteral("DisplayAsDefault"));
}

void UserControl::Cls() {
  // A hidden window hears of its new size only when shown; the surface takes it now.
  // The back colour is asked of the theme once: it fills any new area and then the whole.
  const Rgb back = BackRgb();
  ResizeSurface(back);
  surface_.Cls(back);
  update();
  emit SurfaceCleared();
}

void UserControl::RefreshHostWindow() { repaint(); }

void UserControl::SetHostBackColor(ColourValue colour) {
  if (!OleTranslateColor(colour)) {
    throw ClassicError(errors::kInvalidPropertyValue,
                       "colour value " + std::to_string(colour) + " names no colour");
  }
  backColour_ = colour;
  Cls();
}

Rgb UserControl::BackRgb() const {
  // The value was checked when it was set; a theme without the colour falls back to classic grey.
  return OleTranslateColor(backColour_).value_or(0xC0C0C0);
}

void UserControl::ResizeSurface() { ResizeSurface(BackRgb()); }

void UserControl::ResizeSurface(Rgb fill) {
  // A window without area shows nothing; its surface keeps the last paint for when it has one.
  if (size().isEmpty()) return;
  if (surfaceScale_ == 0) surfaceScale_ = SurfaceScale(devicePixelRatioF());
  surface_.Resize(size(), fill, surfaceScale_);
}

DrawingSurface& UserControl::SurfaceForDrawing() {
  // The font object is shared and its attributes change in place, so it is selected anew; the
  // surface keeps its metrics while the font stays the same.
  if (font_ && selectedFont_ != *font_) {
    selectedFont_ = *font_;
    surface_.SelectFont(font_->ToQFont());
  }
  return surface_;
}

void UserControl::SetHostFont(FontRef font) {
  // The host always has a font; text is measured and drawn with it.
  if (!font) throw ClassicError(errors::kObjectNotSet, "a control needs a font");
  font_ = std::move(font);
}

void UserControl::SetHostMousePointer(std::int16_t number) {
  if (!IsPointerNumber(number)) {
    throw ClassicError(errors::kInvalidPropertyValue,
                       "mouse pointer " + std::to_string(number) + " names no pointer");
  }
  mousePointer_ = number;
  ApplyCursor();
}

void UserControl::SetHostMouseIcon(PictureRef icon) {
  if (icon && icon->kind != PictureKind::kIcon) {
    throw ClassicError(errors::kInvalidPicture, "a mouse icon must be an icon or a cursor");
  }
  mouseIcon_ = std::move(icon);
  ApplyCursor();
}

void UserControl::ApplyCursor() {
  if (mousePointer_ == mouse_pointer::kCustom) {
    if (mouseIcon_ && !mouseIcon_->image.isNull()) {
      setCursor(QCursor(QPixmap::fromImage(mouseIcon_->image), mouseIcon_->hotSpot.x(),
                        mouseIcon_->hotSpot.y()));
    } else {
      unsetCursor();
    }
  } else if (const auto shape = CursorShapeOf(mousePointer_)) {
    setCursor(*shape);
  } else {
    unsetCursor();
  }
}

void UserControl::SetHostAccessKeys(const QString& keys) {
  accessKeys_ = keys;
  shortcuts_.clear();
  for (const QChar key : keys) {
    const int code = static_cast<int>(key.toUpper().unicode());
    auto shortcut = std::make_unique<QShortcut>(
        QKeySequence(QKeyCombination::fromCombined(static_cast<int>(Qt::ALT) | code)), this);
    connect(shortcut.get(), &QShortcut::activated, this, [this, key] { OnAccessKey(key); });
    shortcuts_.push_back(std::move(shortcut));
  }
}

void UserControl::OnAccessKey(QChar key) {
  // Qt still fires the shortcuts of a disabled widget; a disabled control takes no keys.
  if (!isEnabled()) return;
  UserControl_AccessKeyPress(static_cast<std::int16_t>(key.unicode()));
}

double UserControl::ScaleX(double value, ScaleUnit from, ScaleUnit to) {
  return Scale(value, from, to);
}

bool UserControl::IsWindowUnderPointer() const {
  const QWidget* top = window();
  const std::optional<QPoint> place = PointerInWindow(top->windowHandle());
  if (!place) return false;
  if (top == this) return ContainsPoint(*place);
  // What of the window lies at the place: a shape, a window over the control, or another
  // control, as while a press holds the pointer to this one and it is dragged away.
  return top->childAt(*place) == this;
}

void UserControl::SetCapture() {
  grabMouse();
  captured_ = true;
}

void UserControl::SendKeys(QStringView keys) {
  if (keys == u"{Tab}") {
    focusNextPrevChild(true);
  } else if (keys == u"+{Tab}") {
    focusNextPrevChild(false);
  } else {
    throw ClassicError(errors::kInvalidProcedureCall,
                       "keys '" + keys.toString().toStdString() + "' cannot be sent");
  }
}

Rgb UserControl::ContainerBackColour() const {
  const QWidget* container = parentWidget() ? parentWidget() : this;
  return ToRgb(container->palette().color(container->backgroundRole()));
}

Rgb UserControl::ContainerTextColour() const {
  const QWidget* container = parentWidget() ? parentWidget() : this;
  return ToRgb(container->palette().color(container->foregroundRole()));
}

void UserControl::SetWindowRgn(const QRegion& region) {
  // Qt takes an empty mask for no mask, the whole rectangle; one pixel beyond the top-left
  // corner is a mask all the same, and it covers none of the window.
  setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

bool UserControl::ContainsPoint(QPoint point) const {
  return rect().contains(point) && (mask().isEmpty() || mask().contains(point));
}

bool UserControl::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // On a screen of another density the surface takes the new scale, and the control draws
  // itself anew on it.
  if (event->type() == QEvent::ScreenChangeInternal) {
    surfaceScale_ = SurfaceScale(devicePixelRatioF());
    if (surfaceScale_ != surface_.Scale()) {
      ResizeSurface();
      if (initialized_ && !terminated_) UserControl_Resize();
    }
  }
  return handled;
}

void UserControl::resizeEvent(QResizeEvent*) {
  surfaceScale_ = 0;
  ResizeSurface();
  if (initialized_ && !terminated_) UserControl_Resize();
}

void UserControl::showEvent(QShowEvent* event) {
  surfaceScale_ = 0;  // the window may have been made on another screen
  if (!event->spontaneous() && initialized_ && !terminated_) UserControl_Show();
}

void UserControl::hideEvent(QHideEvent* event) {
  if (!event->spontaneous() && initialized_ && !terminated_) UserControl_Hide();
}

void UserControl::paintEvent(QPaintEvent* event) {
  // Only what is exposed: a child's repaint shows a sliver of the control, not all of it.
  QPainter painter(this);
  const QRect exposed = event->rect();
  const int n = surface_.Scale();
  if (n == 1) {
    painter.drawImage(exposed.topLeft(), surface_.Image(), exposed);
    return;
  }
  // The surface's device pixels go one to one to the screen's at a whole ratio; at a fractional
  // one, each goes to the nearest device pixel, with no smoothing that would blur the lines.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(
      QRectF(exposed), surface_.Image(),
      QRectF(exposed.x() * n, exposed.y() * n, exposed.width() * n, exposed.height() * n));
}

void UserControl::mousePressEvent(QMouseEvent* event) {
  const std::int16_t button = MouseButtonOf(event->button());
  if (ContainsPoint(event->position().toPoint())) clickCandidates_ |= button;
  mouseButtonsDown_ |= event->button();
  UserControl_MouseDown(button, ShiftMaskOf(event->modifiers()),
                        static_cast<float>(event->position().x()),
                        static_cast<float>(event->position().y()));
}

void UserControl::mouseDoubleClickEvent(QMouseEvent* event) {
  mouseButtonsDown_ |= event->button();
  // The second press of a double-click makes no click of its own.
  UserControl_DblClick();
}

void UserControl::mouseMoveEvent(QMouseEvent* event) {
  UserControl_MouseMove(MouseButtonsOf(event->buttons()), ShiftMaskOf(event->modifiers()),
                        static_cast<float>(event->position().x()),
                        static_cast<float>(event->position().y()));
}

void UserControl::mouseReleaseEvent(QMouseEvent* event) {
  const std::int16_t button = MouseButtonOf(event->button());
  const bool click = (clickCandidates_ & button) && ContainsPoint(event->position().toPoint());
  clickCandidates_ &= ~button;
  mouseButtonsDown_ &= ~event->button();
  if (captured_ && event->buttons() == Qt::NoButton) {
    captured_ = false;
    releaseMouse();
  }
  // The control's handlers may destroy it; nothing of it is touched after one that did.
  const QPointer<UserControl> self(this);
  UserControl_MouseUp(button, ShiftMaskOf(event->modifiers()),
                      static_cast<float>(event->position().x()),
                      static_cast<float>(event->position().y()));
  if (click && self) UserControl_Click();
}

void UserControl::keyPressEvent(QKeyEvent* event) {
  // The control takes every key it is given, as a focused control does; none reaches the window.
  event->accept();
  const QPointer<UserControl> self(this);
  if (const std::int16_t key = VirtualKeyOf(*event)) {
    UserControl_KeyDown(key, ShiftMaskOf(event->modifiers()));
  }
  if (self && !event->text().isEmpty()) {
    UserControl_KeyPress(static_cast<std::int16_t>(event->text().front().unicode()));
  }
}

void UserControl::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  // A held key repeats its press only, as on the desktop, though X sends a release each time.
  if (event->isAutoRepeat()) return;
  if (const std::int16_t key = VirtualKeyOf(*event)) {
    UserControl_KeyUp(key, ShiftMaskOf(event->modifiers()));
  }
}

void UserControl::focusInEvent(QFocusEvent*) { UserControl_GotFocus(); }

void UserControl::focusOutEvent(QFocusEvent*) { UserControl_LostFocus(); }

void UserControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (!initialized_ || terminated_) return;
  // A new desktop theme changes the system colours the schemes are made of.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
    UserControl_AmbientChanged(QStringLiteral("Palette"));
  }
  if (event->type() == QEvent::FontChange) UserControl_AmbientChanged(QStringLiteral("Font"));
}

QWidget* WindowFromPoint(QPoint screenPoint) { return QApplication::widgetAt(screenPoint); }

}  // namespace platform
