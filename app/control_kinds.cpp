#include "app/control_kinds.h"

#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"

namespace app {

platform::ControlFactories ProgramControlKinds() {
  platform::ControlFactories kinds;
  kinds.insert(QStringLiteral("StyledButton"), [](QWidget* container) {
    auto* button = new controls::StyledButton(container);
    button->SetActsAsButton(true);
    return button;
  });
  kinds.insert(QStringLiteral("Linux"),
               [](QWidget* container) { return new controls::Linux(container); });
  return kinds;
}

}  // namespace app
