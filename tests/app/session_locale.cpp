#include "tests/app/session_locale.h"

#include <cstdlib>

#include "app/window_translation.h"

namespace app::testing {

namespace {

void SetVariable(const char* name, const std::optional<std::string>& value) {
  if (value && !value->empty()) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

SessionLocale::SessionLocale(const std::string& lang) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
    SetVariable(kNames[i], std::nullopt);
  }
  SetVariable("LANG", lang);
  chosen_ = UseTheUsersLanguage();
}

// The language goes back to the one the restored variables choose, as the tests' own session
// chooses it.
SessionLocale::~SessionLocale() {
  for (std::size_t i = 0; i < kNames.size(); ++i) SetVariable(kNames[i], saved_[i]);
  UseTheUsersLanguage();
}

}  // namespace app::testing
