/*
 * Pairs each kind named in the design data with a function that builds the control in its
 * container, and with that control's text keys.
 */
#include "app/control_kinds.h"

#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"

namespace app {

platform::ControlKinds ProgramControlKinds() {
  const auto makeButton = [](QWidget* container) {
    auto* button = new controls::StyledButton(container);
    button->SetActsAsButton(true);
    return button;
  };
  const auto makePanel = [](QWidget* container) { return new controls::FramedPanel(container); };
  platform::ControlKinds kinds;
  kinds.insert(QStringLiteral("StyledButton"), {makeButton, controls::StyledButton::TextKeys()});
  // The key is "Linux", not the class name FramedPanel.
  kinds.insert(QStringLiteral("Linux"), {makePanel, controls::FramedPanel::TextKeys()});
  return kinds;
}

}  // namespace app
