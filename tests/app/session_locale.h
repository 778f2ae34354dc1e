#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/language_choice.h"

namespace app::testing {

// A session's locale variables, as a desktop login sets them, and the program's choice of
// language from them made the way it is made at start-up. Afterwards the variables are as they
// were and the windows speak the language those choose again.
class SessionLocale {
 public:
  // LANG set to `lang` (unset when empty), LANGUAGE, LC_ALL and LC_MESSAGES unset.
  explicit SessionLocale(const std::string& lang);
  ~SessionLocale();
  SessionLocale(const SessionLocale&) = delete;
  SessionLocale& operator=(const SessionLocale&) = delete;

  // The language the program chose.
  WindowLanguage chosen() const { return chosen_; }

 private:
  static constexpr std::array<const char*, 4> kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                        "LANG"};
  std::array<std::optional<std::string>, 4> saved_;
  WindowLanguage chosen_;
};

}  // namespace app::testing
