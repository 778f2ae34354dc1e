#pragma once

namespace platform {

// Tells Qt which installed faces stand in for the Windows fonts the windows and controls name.
// Call once, after the application object exists.
void InstallFontSubstitutes();

}  // namespace platform
