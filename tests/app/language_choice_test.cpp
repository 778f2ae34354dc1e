// Which language the windows speak, from the standard locale variables.
#include "app/language_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

constexpr WindowLanguage kEnglish = WindowLanguage::kEnglish;
constexpr WindowLanguage kDesign = WindowLanguage::kDesign;

TEST(LanguageChoice, TheFirstLocaleVariableSetDecidesAndOnlyChineseGetsTheDesignsTexts) {
  struct Case {
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    WindowLanguage expected;
  };
  const Case cases[] = {
      {"", "", "", "", kEnglish},
      {"", "", "", "en_US.UTF-8", kEnglish},
      {"", "", "", "en", kEnglish},
      {"", "", "", "en_GB.ISO-8859-1@euro", kEnglish},
      {"", "", "", "zh_CN.UTF-8", kDesign},
      {"", "", "", "zh_TW.UTF-8", kDesign},
      {"", "", "", "zh", kDesign},
      {"", "", "", "C", kEnglish},
      {"", "", "", "C.UTF-8", kEnglish},
      {"", "", "", "POSIX", kEnglish},
      {"", "", "", "de_DE.UTF-8", kEnglish},
      {"", "", "", "fr_FR.UTF-8", kEnglish},
      // Languages whose codes merely start like Chinese's.
      {"", "", "", "zu_ZA.UTF-8", kEnglish},
      {"", "", "", "zha", kEnglish},
      // In the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
      {"", "", "en_US.UTF-8", "zh_CN.UTF-8", kEnglish},
      {"", "", "zh_CN.UTF-8", "en_US.UTF-8", kDesign},
      {"", "en_US.UTF-8", "C", "zh_CN.UTF-8", kEnglish},
      {"", "C", "zh_CN.UTF-8", "zh_CN.UTF-8", kEnglish},
      {"en", "zh_CN.UTF-8", "", "", kEnglish},
      {"zh_CN", "en_US.UTF-8", "", "", kDesign},
      // LANGUAGE is a list: the first language we have decides, the others are passed over.
      {"de:zh_CN:en", "", "", "C", kDesign},
      {"de:en_GB:zh_CN", "", "", "zh_CN.UTF-8", kEnglish},
      {"::zh", "", "", "", kDesign},
      {"fr:de", "", "", "zh_CN.UTF-8", kEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.lcAll +
                 " LC_MESSAGES=" + c.lcMessages + " LANG=" + c.lang);
    EXPECT_EQ(ChooseWindowLanguage({c.language, c.lcAll, c.lcMessages, c.lang}), c.expected);
  }
}

}  // namespace
}  // namespace app
