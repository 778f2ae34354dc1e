#pragma once

#include <string>
#include <string_view>

namespace app {

// The languages the windows can speak: the design's own texts, or the English translation that
// ships with the program.
enum class WindowLanguage { kDesign, kEnglish };

// The standard locale variables, as the environment holds them (empty when not set).
struct LocaleVariables {
  std::string language;    // LANGUAGE, a list of languages joined by ':'
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG

  static LocaleVariables FromEnvironment();
};

// The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is not empty decides, as it does for
// every other program's messages: the design's Chinese texts when it names Chinese ("zh",
// "zh_CN.UTF-8", "zh_TW", ...), English otherwise, the C and POSIX locales and no variable at all
// included. In the LANGUAGE list the first entry naming a language we have (Chinese, or English)
// decides, the others are passed over as they would be for a program without them, and a list
// of none of them is English.
WindowLanguage ChooseWindowLanguage(const LocaleVariables& variables);

// The language code of a locale name: "en" for "en_GB.UTF-8@euro".
std::string_view LanguageCodeOf(std::string_view locale);

}  // namespace app
