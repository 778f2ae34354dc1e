#pragma once

namespace app {

// The program ends when its last open window closes, the progress window counting as much as the
// main window: the main window may be closed while the log of a split is still open. Each window
// calls this once it has closed.
void EndWhenNoWindowIsOpen();

}  // namespace app
