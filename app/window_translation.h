#pragma once

#include "app/language_choice.h"

namespace app {

// Gives the windows the language the locale variables ask for: installs the English translation
// that is built into the program, or removes it so that the design's texts show. Windows take
// their texts when they are made, so this runs before the first one is.
WindowLanguage UseTheUsersLanguage();

}  // namespace app
