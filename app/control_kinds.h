#pragma once

#include "desktop/form_builder.h"

namespace app {

// The custom controls the program's windows are made of, by the kind their design data names.
platform::ControlKinds ProgramControlKinds();

}  // namespace app
