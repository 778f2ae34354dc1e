#include "app/language_choice.h"

#include <QByteArray>
#include <optional>

namespace app {

namespace {

std::string Variable(const char* name) { return qgetenv(name).toStdString(); }

// The language one locale name asks for, when it is one we have.
std::optional<WindowLanguage> LanguageNamedBy(std::string_view locale) {
  const std::string_view code = LanguageCodeOf(locale);
  if (code == "en") return WindowLanguage::kEnglish;
  if (code == "zh") return WindowLanguage::kDesign;
  return std::nullopt;
}

// The design's Chinese for those who ask for Chinese; English, which more people read than any
// other language we have, for everyone else.
WindowLanguage FromLanguageList(std::string_view list) {
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (const auto language = LanguageNamedBy(list.substr(0, colon))) return *language;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return WindowLanguage::kEnglish;
}

}  // namespace

LocaleVariables LocaleVariables::FromEnvironment() {
  return {.language = Variable("LANGUAGE"),
          .lcAll = Variable("LC_ALL"),
          .lcMessages = Variable("LC_MESSAGES"),
          .lang = Variable("LANG")};
}

std::string_view LanguageCodeOf(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

WindowLanguage ChooseWindowLanguage(const LocaleVariables& variables) {
  if (!variables.language.empty()) return FromLanguageList(variables.language);
  for (const std::string* locale : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
    if (!locale->empty()) return LanguageNamedBy(*locale).value_or(WindowLanguage::kEnglish);
  }
  return WindowLanguage::kEnglish;
}

}  // namespace app
