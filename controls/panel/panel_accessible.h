#pragma once

namespace controls {

class FramedPanel;

// Lets assistive tools see the panel as a group named by its caption, holding a "Close" button
// for its close box and then the controls placed on it; the frame's other pieces are only
// pictures and stay out of their way. Once per panel.
void ExposeToAssistiveTools(FramedPanel& panel);

}  // namespace controls
