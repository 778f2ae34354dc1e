#pragma once

namespace controls {

class Linux;

// Lets assistive tools see the panel as a group named by its caption, holding a "Close" button
// for its close box and then the controls placed on it; the frame's other pieces are only
// pictures and stay out of their way. Once per panel.
void ExposeToAssistiveTools(Linux& panel);

}  // namespace controls
