#pragma once

// The design data of a window, one JSON file per window:
//
//   {
//     "form": {"name": "frmSplit", "settings": {...the window's own settings...}},
//     "controls": [
//       {"name": "cBrowse", "kind": "StyledButton", "container": "frmSplit",
//        "left": 3360, "top": 1200, "width": 1215, "height": 615, "tabIndex": 5,
//        "settings": {"toolTip": "Open the file to Split"},
//        "bag": {"btype": 3, "tx": "&打开文件    ", "enab": true,
//                "font": {"name": "宋体", "size": 9.75, "bold": false, "italic": false,
//                         "underline": false, "charset": 134},
//                "bcol": "0x00D8E9EC", "picn": ":/forms/about.png", "micon": null}}
//     ]
//   }
//
// - "form" needs a non-empty "name"; "settings" is optional and, like every "settings" and "bag",
//   an object when present.
// - "controls" lists the controls in the order they are made. Each needs a non-empty "name",
//   unique without regard to case and not the form's, a "kind", and a "container" naming the form
//   or a control listed before it (any case).
// - "left", "top", "width", "height" are whole numbers of twips; width and height are not
//   negative. "tabIndex" is optional, a whole number not below 0.
// - A "bag" holds a custom control's saved keys: numbers, true/false, text (colours as
//   "0x00BBGGRR", pictures as the file or resource path that names them), a font object as above
//   ("name" and "size" in points required, the rest optional), or null for a key left unset.
//   Lists are refused.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "desktop/colour.h"
#include "desktop/font.h"
#include "desktop/property_bag.h"

namespace platform {

// One control of a window as its design data describes it. Positions are twips (15 to a pixel),
// relative to the container.
struct ControlDesign {
  QString name;
  QString kind;       // "StyledButton", "TextBox", "Frame", ...
  QString container;  // the window's name, or the name of a control that holds it
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<int> tabIndex;
  QJsonObject settings;  // the standard settings of the kind ("caption", "toolTip", "font", ...)
  QJsonObject bag;       // a custom control's saved keys, in lower case
};

// The design data of one window: its own settings and its controls in the order they are made.
struct FormDesign {
  QString file;  // where it was read from, for errors
  QString name;
  QJsonObject settings;
  std::vector<ControlDesign> controls;

  // The control of that name, or null.
  const ControlDesign* Find(const QString& controlName) const;
};

// Reads a window's design data from a file or a Qt resource (":/forms/frmSplit.json"). Anything
// malformed fails with "Invalid file format", naming the file and, where it lies in one, the
// control.
FormDesign LoadFormDesign(const QString& path);
// The same from text already read; `file` names it in errors.
FormDesign ParseFormDesign(const QByteArray& json, const QString& file);

// The property bag of one custom control, its values converted from JSON: numbers, booleans and
// text as they are, font objects as fonts, and null as no entry. Pictures stay as the resource
// paths that name them until they are read. Fails naming the file and the control.
PropertyBag BagOf(const FormDesign& form, const ControlDesign& control);

// Fails with "Invalid file format", the problem told after where it lies.
[[noreturn]] void Malformed(const QString& where, const QString& problem);

// The value types the settings use. Each fails with "Invalid file format" naming `where`.
// A colour is a "0x00BBGGRR" (or system "0x800000NN") text.
ColourValue ColourSetting(const QJsonValue& value, const QString& where);
// A font is {"name", "size" (points), "bold", "italic", "underline", "charset"}; the name and the
// size are required, the rest default to false and the default character set.
FontRef FontSetting(const QJsonValue& value, const QString& where);

}  // namespace platform
