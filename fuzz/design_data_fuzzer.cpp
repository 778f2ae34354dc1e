// A window's design data either builds the window, with the program's own buttons and framed
// panels loading their saved bags, or is refused with one of the program's own errors.
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <cstdio>
#include <exception>

#include "app/control_kinds.h"
#include "fuzz/checks.h"
#include "platform/design_data.h"
#include "platform/error.h"
#include "platform/form_builder.h"

namespace fuzz {

namespace {

// Whether a text names a file of this machine (outside the program's own resources). Such an
// input is left out: the picture it names would be whatever the machine holds (a device, a
// large file), not the design data. A folder is no picture and fails at once, so it may stay.
bool NamesAFileOutsideTheProgram(const QString& text) {
  for (const QString& path : text.split(u'|')) {
    if (path.isEmpty() || path.startsWith(u':') || path.contains(QChar(0))) continue;
    const QFileInfo file(path);
    if (file.exists() && !file.isDir()) return true;
  }
  return false;
}

bool NamesAFileOutsideTheProgram(const QJsonValue& value) {
  if (value.isString()) return NamesAFileOutsideTheProgram(value.toString());
  if (value.isArray()) {
    for (const QJsonValue& item : value.toArray()) {
      if (NamesAFileOutsideTheProgram(item)) return true;
    }
  }
  if (value.isObject()) {
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (NamesAFileOutsideTheProgram(it.value())) return true;
    }
  }
  return false;
}

// The refusals the design data and the saved bags document.
bool IsDocumentedRefusal(int number) {
  namespace errors = platform::errors;
  return number == errors::kInvalidFileFormat         // malformed design data
         || number == errors::kTypeMismatch           // a saved value of the wrong type
         || number == errors::kOverflow               // a saved number out of range
         || number == errors::kFileNotFound           // a picture that is not there
         || number == errors::kInvalidPicture         // a picture Qt cannot read
         || number == errors::kInvalidPropertyValue;  // a value the control's property refuses
}

}  // namespace

void CheckDesignData(std::string_view input) {
  const QByteArray json(input.data(), static_cast<qsizetype>(input.size()));
  if (NamesAFileOutsideTheProgram(QJsonDocument::fromJson(json).object())) return;
  try {
    const platform::FormDesign design =
        platform::ParseFormDesign(json, QStringLiteral("fuzz.json"));
    Require(!design.name.isEmpty(), "a window's design names the window");
    QWidget window;
    const platform::FormControls controls =
        platform::BuildForm(window, design, app::ProgramControlKinds());
    for (const platform::ControlDesign& control : design.controls) {
      if (control.kind == u"CommonDialog") continue;  // it has no window
      QWidget* widget = controls.Find(control.name);
      Require(widget != nullptr, "every control of the design is built");
      Require(widget->objectName() == control.name, "a built control carries its design name");
    }
  } catch (const platform::Error& error) {
    if (!IsDocumentedRefusal(error.number())) {
      std::fprintf(stderr, "Refused with %d: %s\n", error.number(), error.description().c_str());
      Broken("a refusal is one the design data documents");
    }
    Require(!error.description().empty(), "a refusal says what is wrong");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Failed with: %s\n", error.what());
    Broken("design data fails only with the program's own error");
  }
}

}  // namespace fuzz
