#include "app/control_kinds.h"

#include "controls/button/styled_button.h"

namespace app {

platform::ControlFactories ProgramControlKinds() {
  platform::ControlFactories kinds;
  kinds.insert(QStringLiteral("StyledButton"), [](QWidget* container) {
    auto* button = new controls::StyledButton(container);
    button->SetActsAsButton(true);
    return button;
  });
  return kinds;
}

}  // namespace app
