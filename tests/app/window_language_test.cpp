// The windows in the user's language: English where the session's locale names English, the
// design's own texts everywhere else, and what scripts read the same in every language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "app/frm_about.h"
#include "app/frm_progress.h"
#include "app/frm_split.h"
#include "app/product.h"
#include "app/progress_content.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/fixed_palette.h"
#include "desktop/list_box.h"
#include "tests/app/session_locale.h"
#include "tests/app/stand_in_services.h"
#include "tests/support/temp_folder.h"

namespace app::testing {
namespace {

using Texts = std::map<QString, QString>;

// Every text a person reads in a window: its title ("") and, by control name, each caption and
// tooltip (name + ".toolTip").
Texts ShownTexts(const QWidget& window) {
  // The title takes the empty key, which no control can claim because those without a name are
  // skipped.
  Texts texts{{QString(), window.windowTitle()}};
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty()) continue;  // Qt's own parts of a control
    // A tooltip has a key of its own, so a control with a tooltip and no caption, such as
    // lstProgress, still appears.
    if (!widget->toolTip().isEmpty()) texts[name + ".toolTip"] = widget->toolTip();
    QString text;
    if (const auto* button = qobject_cast<const controls::StyledButton*>(widget)) {
      text = button->Caption();
    } else if (const auto* panel = qobject_cast<const controls::FramedPanel*>(widget)) {
      text = panel->Caption();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
      text = frame->title();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      text = label->text();
    }
    // Empty texts make no entry. The maps are compared whole, so a text that appears where none is
    // expected fails just as a missing or changed one does.
    if (!text.isEmpty()) texts[name] = text;
  }
  return texts;
}

bool HasChineseCharacter(const QString& text) {
  // Looks at UTF-16 units: an ellipsis at 0x2026 is below the bound and passes, while a character
  // outside the basic plane counts through its surrogates, which start at 0xD800.
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// What the About window shows besides its window's own texts: the product's settings.
Texts WithProductTexts(Texts texts) {
  // Taken from the product's constants, so that a changed address or notice needs no change in the
  // expected texts.
  texts["lblURL"] = Utf8(product::kWebAddress);
  texts["lblmail"] = Utf8(product::kMailAddress);
  texts["lblcopy"] = Utf8(product::kRightsNotice);
  return texts;
}

// The design's texts, byte for byte.
const Texts kDesignMain = {
    {"", Utf8("Varnek文件分割器 V1.0")},
    {"frmSplitSize", Utf8("分割文件")},
    {"Frame2", Utf8("分割文件大小")},
    {"cBrowse", Utf8("&打开文件    ")},
    {"cBrowse.toolTip", "Open the file to Split"},
    {"cSplit", Utf8("&分割文件     ")},
    {"cSplit.toolTip", "OK"},
    {"cAbout", Utf8("&关于  ")},
    {"cAbout.toolTip", "Version information"},
    {"cExit", Utf8("&退出  ")},
    {"cExit.toolTip", "Quit"},
};
// One map serves all the locales, because these texts are English in the design and must not
// change with the language.
const Texts kDesignProgress = {
    {"", " Please wait . . ."},
    {"LinuxFrame", "Splitting file in progress; Please wait . . ."},
    {"lstProgress.toolTip", "status log"},
    {"cClose", "&Cancel"},
    {"cClose.toolTip", "Close"},
};
const Texts kDesignAbout = WithProductTexts({
    {"", "About Varnek Filesplit"},
    {"lblAppNameVer", "Varnek Filesplit version :  1.0  Build :  0"},
    {"cClose", "&OK"},
    {"cClose.toolTip", "Close"},
});

// Works on a copy and replaces just the keys given, so whatever is not translated keeps the
// design's text.
Texts InEnglish(Texts texts, const Texts& translated) {
  for (const auto& [key, text] : translated) texts[key] = text;
  return texts;
}

// The tooltips are not listed because they carry over: cBrowse.toolTip stays "Open the file to
// Split". kDesignMain has to be defined above this, since objects in one source file are
// initialised in the order they are written.
const Texts kEnglishMain = InEnglish(kDesignMain, {
                                                      {"", "Varnek File Splitter V1.0"},
                                                      {"frmSplitSize", "Split a file"},
                                                      {"Frame2", "Piece size"},
                                                      {"cBrowse", "&Open file"},
                                                      {"cSplit", "&Split"},
                                                      {"cAbout", "&About"},
                                                      {"cExit", "&Exit"},
                                                  });

struct LocaleCase {
  const char* lang;
  WindowLanguage language;
  const Texts* main;
};

class WindowLanguageTest : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override {
    QApplication::setPalette(platform::FixedPalette());
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  SessionLocale locale{GetParam().lang};
  test_support::TempFolder applicationFolder;
  StandInServices services{applicationFolder.path()};
  frmSplit window;
};

TEST_P(WindowLanguageTest, TheThreeWindowsShowTheChosenLanguagesTexts) {
  // Checked first and fatally, so a wrong choice of language shows as that and not as a long
  // difference between two maps.
  ASSERT_EQ(locale.chosen(), GetParam().language);
  EXPECT_EQ(ShownTexts(window), *GetParam().main);
  ProgressContent content;
  frmProgress progress(&window, content);
  EXPECT_EQ(ShownTexts(progress), kDesignProgress) << "already English in the design";
  frmAbout about(&window);
  EXPECT_EQ(ShownTexts(about), kDesignAbout);
}

TEST_P(WindowLanguageTest, TheOpenDialogsTitleAndFilterAndTheMessagesStayAsDesigned) {
  QTest::mouseClick(&window.cBrowse(), Qt::LeftButton);
  ASSERT_EQ(services.fileRequests.size(), 1u);
  EXPECT_EQ(services.fileRequests[0].title, "Open the File to split");
  EXPECT_EQ(services.fileRequests[0].filterName, "All Files");
  QTest::mouseClick(&window.cSplit(), Qt::LeftButton);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The file could not be found");
  EXPECT_EQ(services.messages[0].title, "File is inaccessible");
}

// Qt's own texts, such as the file dialog's buttons, speak the windows' language too.
TEST(QtsOwnTexts, FollowTheWindowsLanguage) {
  // Translates anew at each call, so the answer follows the language in force at that moment.
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  {
    // The braces end this session before the next begins. Otherwise the second would save the
    // first one's LANG as the value to restore.
    SessionLocale chinese{"zh_CN.UTF-8"};
    EXPECT_EQ(cancel(), QString::fromUtf8("取消"));
  }
  {
    SessionLocale german{"de_DE.UTF-8"};
    EXPECT_EQ(cancel(), "Cancel") << "English, Qt's own";
  }
}

// Chinese is the one session here that keeps the design's texts. German, which has no texts of its
// own, and the plain C and POSIX locales get English.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WindowLanguageTest,
    ::testing::Values(LocaleCase{"en_US.UTF-8", WindowLanguage::kEnglish, &kEnglishMain},
                      LocaleCase{"zh_CN.UTF-8", WindowLanguage::kDesign, &kDesignMain},
                      LocaleCase{"C", WindowLanguage::kEnglish, &kEnglishMain},
                      LocaleCase{"POSIX", WindowLanguage::kEnglish, &kEnglishMain},
                      LocaleCase{"de_DE.UTF-8", WindowLanguage::kEnglish, &kEnglishMain}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
      std::string name = std::string("LANG_") + info.param.lang;
      // GoogleTest takes only letters, digits and underscores in a parameter's name, so
      // en_US.UTF-8 becomes LANG_en_US_UTF_8. The cast is needed because isalnum is undefined for
      // a negative char.
      std::replace_if(
          name.begin(), name.end(),
          [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

// In English: nothing of the design's Chinese is left, the access keys are the English
// captions', each caption fits its button on one line, and the log reads as it always does.
class EnglishWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test's body from running, so no test below reports on
    // windows in the wrong language.
    ASSERT_EQ(locale.chosen(), WindowLanguage::kEnglish);
    QApplication::setPalette(platform::FixedPalette());
    window.Show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Declared before the window for the same reason as above: the window must be built with the
  // language already chosen.
  SessionLocale locale{"en_GB.UTF-8"};
  test_support::TempFolder applicationFolder;
  test_support::TempFolder sources;
  StandInServices services{applicationFolder.path()};
  frmSplit window;
};

TEST_F(EnglishWindowsTest, NoWindowShowsAChineseText) {
  ProgressContent content;
  frmProgress progress(&window, content);
  frmAbout about(&window);
  // The casts give the three addresses one type, without which the braced list could not be
  // deduced for the loop.
  for (const QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&progress),
                               static_cast<QWidget*>(&about)}) {
    for (const auto& [name, text] : ShownTexts(*shown)) {
      EXPECT_FALSE(HasChineseCharacter(text)) << shown->objectName().toStdString() << " "
                                              << name.toStdString() << ": " << text.toStdString();
    }
  }
}

TEST_F(EnglishWindowsTest, TheAccessKeysAreTheEnglishCaptionsMarkedLetters) {
  // The keys go to the window and not to a button, so the letter marked with & in the caption has
  // to find its button. The open dialog answers as cancelled, which leaves no file for Alt+S.
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(services.fileRequests.size(), 1u) << "Alt+O opens the file";
  QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(services.messages.size(), 1u) << "Alt+S splits, and there is no file";
  // After the message about the missing file, the focus is expected on the button that chooses
  // one.
  EXPECT_EQ(QApplication::focusWidget(), &window.cBrowse());
  QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(services.programEnds, 1) << "Alt+E exits";
}

TEST_F(EnglishWindowsTest, EachCaptionIsCentredInItsButtonOnOneLine) {
  for (controls::StyledButton* button :
       {&window.cBrowse(), &window.cSplit(), &window.cAbout(), &window.cExit()}) {
    SCOPED_TRACE(button->Caption().toStdString());
    const controls::ButtonFields& fields = button->Fields();
    const int lineHeight = QFontMetrics(button->HostFont()->ToQFont()).height();
    // A caption wrapped onto a second line would be taller than one line of its font.
    EXPECT_LE(fields.layout.CaptionHeight, lineHeight) << "one line";
    EXPECT_GE(fields.layout.CaptionRect.left, 1);
    EXPECT_LE(fields.layout.CaptionRect.right, button->width() - 2);
    // The margins left and right may differ by one pixel, for when the space left over is odd. In
    // a button 100 wide with a caption from 19 to 80, they are 19 and 20.
    EXPECT_LE(std::abs(fields.layout.CaptionRect.left -
                       (button->width() - fields.layout.CaptionRect.right)),
              1)
        << "centred";
  }
}

// The Song face the buttons name gives every Latin letter one width ("Open fi le"): the English
// captions take a face whose letters have their own widths, as the labels beside them do.
TEST_F(EnglishWindowsTest, TheButtonsLatinLettersHaveTheirOwnWidths) {
  for (controls::StyledButton* button :
       {&window.cBrowse(), &window.cSplit(), &window.cAbout(), &window.cExit()}) {
    SCOPED_TRACE(button->Caption().toStdString());
    const QFont font = button->HostFont()->ToQFont();
    // QFont::family gives the name asked for, while QFontInfo below gives the face really used.
    // The two differ here, so the test needs Liberation Sans on the machine that runs it.
    EXPECT_EQ(font.family(), "宋体") << "the design's face, as saved";
    const QFontMetrics metrics(font);
    // In a face with one width for all letters these two advances would be equal.
    EXPECT_LT(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'O'));
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
  }
}

TEST_F(EnglishWindowsTest, ASplitLogsTheSameLinesAndEndsOnOk) {
  const std::string source = sources / "source.bin";
  test_support::WriteFile(source, std::string(1500, 'x'));
  services.fileChoices.push_back(QString::fromStdString(source));
  QTest::mouseClick(&window.cBrowse(), Qt::LeftButton);
  // The unit is left as the window starts with it, and the log shows it to be KB: 1,500 bytes make
  // one piece of 1024 and one of 476.
  QTest::keyClicks(&window.txtSize(), "1");
  // The run goes on inside this click, so the log is complete when it returns and can be read
  // without waiting.
  QTest::mouseClick(&window.cSplit(), Qt::LeftButton);
  ASSERT_NE(window.ProgressWindow(), nullptr);
  const frmProgress& progress = *window.ProgressWindow();
  QStringList lines;
  for (int row = 0; row < progress.lstProgress().count(); ++row) {
    lines.append(progress.lstProgress().Entry(row));
  }
  const QString folder = QString::fromStdString(applicationFolder / "SplitFile1");
  EXPECT_EQ(
      lines,
      (QStringList{"Creating Destination folder for Split files . . .", folder + "/  created",
                   "Determining Split file size . . .", "Split file 001  created  1024 Bytes",
                   "Split file 002  created  476 Bytes", "Creating Batch to join splitted files",
                   "Split process completed successfully"}));
  // The button that reads "&Cancel" in a new progress window has changed by the end of the run,
  // and so has the panel's caption.
  EXPECT_EQ(progress.cClose().Caption(), "&OK");
  EXPECT_EQ(progress.LinuxFrame().Caption(), "Log _ status");
  // Compared byte for byte, with CR LF line ends and the source's name without its folder.
  EXPECT_EQ(test_support::ReadFile(applicationFolder / "SplitFile1/JoinFile.bat"),
            "Copy/b SplitFile.001 + SplitFile.002  \"source.bin\"\r\nExit\r\n");
}

}  // namespace
}  // namespace app::testing
