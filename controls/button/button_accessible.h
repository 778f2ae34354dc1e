#pragma once

namespace controls {

class StyledButton;

// Lets assistive tools such as screen readers see the button as what it looks like: a push
// button, or a check box while it toggles, named by its caption, with its access key, its states
// and a press action. Keeps them told when the caption or the state changes. Once per button.
void ExposeToAssistiveTools(StyledButton& button);

}  // namespace controls
