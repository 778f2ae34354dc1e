#pragma once

// Builds a window from its design data. The window's own settings ("settings" of "form"):
//
//   "caption"          the window's title
//   "clientWidth", "clientHeight"   the client area in twips; the window is not resizable
//   "borderStyle"      "fixedSingle" (a title bar, not resizable), "fixedDialog" (a dialog
//                      frame) or "none" (no frame and no title bar)
//   "minButton", "maxButton"   whether the title bar offers them (default false)
//   "showInTaskbar"    false keeps the window off the task bar (default true)
//   "icon"             the window's icon, one or more image files joined by "|"
//   "backColor", "font"   the window's colour and the font its controls start from
//
// The standard kinds of control and their settings, besides "toolTip", "font", "foreColor" and
// "backColor", which every kind takes:
//
//   "Frame"       a group box; "caption" (none: only an etched groove on the frame's colour)
//   "TextBox"     one line of text; "text", "maxLength", "alignment", "locked" (no typing)
//   "ComboBox"    a drop-down list to choose from; "items"
//   "ListBox"     a list of entries, one row each (desktop/list_box.h)
//   "Label"       a line of plain text; "caption", "alignment", "transparent"
//   "Image"       a picture scaled to the control; "picture"
//   "CommonDialog"   no window: the file dialog, configured by code
//
// "alignment" is "left" (the default), "center" or "right". Any other kind is a custom control
// made by the factory of the kind the caller names for it; its bag is loaded before it takes its
// size, and "default": true makes it the window's default button.
//
// The texts a person reads (the window's and the controls' captions, the tooltips, and a custom
// control's saved texts, the keys its kind names) are shown in the user's language, translated
// with the window's name as the context (desktop/form_texts.h); every other setting stays as
// written.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "desktop/design_data.h"
#include "desktop/user_control.h"
#include "system/error.h"

namespace platform {

// Makes a custom control inside a container; the builder loads and places it.
using ControlFactory = std::function<UserControl*(QWidget* container)>;

// A kind of custom control: how to make one, and which keys of its saved bag hold texts a
// person reads (found without regard to case).
struct ControlKind {
  ControlFactory make;
  QStringList textKeys;
};
using ControlKinds = QHash<QString, ControlKind>;

// The controls of a built window, by name without regard to case.
class FormControls {
 public:
  QWidget* Find(const QString& name) const { return byName_.value(name.toLower()); }

  // The control of that name and kind; fails with "Invalid file format" when the design data
  // lacks it, so a window never runs with a control missing.
  template <class Widget>
  Widget& Get(const QString& name) const {
    auto* widget = qobject_cast<Widget*>(Find(name));
    if (widget == nullptr) MissingControl(name);
    return *widget;
  }

  void Add(const QString& name, QWidget* widget) { byName_.insert(name.toLower(), widget); }

 private:
  [[noreturn]] void MissingControl(const QString& name) const;
  QHash<QString, QWidget*> byName_;
};

// Gives `window` its settings and makes its controls in their design order, with their
// positions, settings, saved bags and tab order; the first control in tab order that takes the
// focus has it when the window opens. The window's flags are set from its border
// settings; a window with an owner passes it as `owner` (its Qt parent).
FormControls BuildForm(QWidget& window, const FormDesign& design, const ControlKinds& kinds,
                       QWidget* owner = nullptr);

// Gives `window` the settings of its design alone, as BuildForm does, for a window that is to
// show controls built before (a window shown again takes the controls of the one it follows).
void ApplyFormSettings(QWidget& window, const FormDesign& design, QWidget* owner = nullptr);

// Places a window at the centre of its owner, or of the screen when it has none, where the
// platform lets a program place its windows (desktop/window_place.h); elsewhere the window
// stands where the compositor puts it.
void CentreWindow(QWidget& window, const QWidget* owner);

}  // namespace platform
