// Which language the windows speak, from the standard locale variables.
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

constexpr WindowLanguage kEnglish = WindowLanguage::kEnglish;
constexpr WindowLanguage kDesign = WindowLanguage::kDesign;

TEST(LanguageChoice, TheFirstLocaleVariableSetDecidesAndOnlyEnglishIsTranslated) {
  struct Case {
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    WindowLanguage expected;
  };
  const Case cases[] = {
      {"", "", "", "", kDesign},
      {"", "", "", "en_US.UTF-8", kEnglish},
      {"", "", "", "en", kEnglish},
      {"", "", "", "en_GB.ISO-8859-1@euro", kEnglish},
      {"", "", "", "en.UTF-8", kEnglish},
      {"", "", "", "zh_CN.UTF-8", kDesign},
      {"", "", "", "C", kDesign},
      {"", "", "", "C.UTF-8", kDesign},
      {"", "", "", "POSIX", kDesign},
      {"", "", "", "de_DE.UTF-8", kDesign},
      // Languages whose codes merely start like English's.
      {"", "", "", "eo.UTF-8", kDesign},
      {"", "", "", "enm", kDesign},
      // In the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
      {"", "", "en_US.UTF-8", "zh_CN.UTF-8", kEnglish},
      {"", "", "zh_CN.UTF-8", "en_US.UTF-8", kDesign},
      {"", "en_US.UTF-8", "C", "zh_CN.UTF-8", kEnglish},
      {"", "C", "en_US.UTF-8", "en_US.UTF-8", kDesign},
      {"en", "zh_CN.UTF-8", "", "", kEnglish},
      {"zh_CN", "en_US.UTF-8", "", "", kDesign},
      // LANGUAGE is a list: the first language we have decides, the others are passed over.
      {"de:en_GB:zh_CN", "", "", "C", kEnglish},
      {"zh_CN:en", "", "", "en_US.UTF-8", kDesign},
      {"::en", "", "", "", kEnglish},
      {"fr:de", "", "", "en_US.UTF-8", kDesign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.lcAll +
                 " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang);
    EXPECT_EQ(ChooseWindowLanguage({c.language, c.lcAll, c.lcMessages, c.lang}), c.expected);
  }
}

}  // namespace
}  // namespace app
