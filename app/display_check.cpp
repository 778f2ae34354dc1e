/*
 * An unset variable and one set to nothing both read as empty here.
 */
#include "app/display_check.h"

#include <QtGlobal>

namespace app {

bool HasDisplayToOpen() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace app
