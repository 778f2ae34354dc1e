// A window's design data either builds the window, with the program's own buttons and framed
// panels loading their saved bags, or is refused with one of the program's own errors.
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include "app/control_kinds.h"
#include "desktop/design_data.h"
#include "desktop/form_builder.h"
#include "fuzz/checks.h"
#include "fuzz/input_guards.h"

namespace fuzz {

void CheckDesignData(std::string_view input) {
  const QByteArray json(input.data(), static_cast<qsizetype>(input.size()));
  if (NamesAFileOutsideTheProgram(QJsonDocument::fromJson(json).object())) return;
  SucceedsOrRefuses(
      [&] {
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
      },
      "a refusal is one the design data documents",
      "design data fails only with the program's own error");
}

}  // namespace fuzz
