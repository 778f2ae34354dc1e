/*
 * Checks the way from a form's JSON description to typed values: text or a file is parsed into a
 * FormDesign, a control's saved keys become a PropertyBag, and colours and fonts are converted one
 * setting at a time. One sample document serves the tests of good input, while tables of broken
 * ones pin the error number and the place and problem named in the message. Structure is checked
 * while parsing, but the contents of a control's bag are not looked into until BagOf is called, so
 * the tests of bad bags parse first and expect the failure from the second step.
 */
#include "desktop/design_data.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTemporaryDir>
#include <array>
#include <string>

#include "system/error.h"
#include "tests/support/caught_error.h"

namespace {

using platform::ParseFormDesign;
using test_support::CaughtError;

// The sample holds the awkward cases on purpose: a container written in other letter case than the
// frame's name, a frame without tab index, settings or bag, text with Chinese characters and
// trailing spaces, and a null entry. Several tests count on these details, so a change here has to
// be followed through them.
constexpr const char* kSplitDesign = R"({
  "form": {"name": "frmSplit", "settings": {"caption": "Varnek Filesplit", "width": 6000}},
  "controls": [
    {"name": "fraFile", "kind": "Frame", "container": "frmSplit",
     "left": 120, "top": 90, "width": 6600, "height": 2000},
    {"name": "cBrowse", "kind": "StyledButton", "container": "FRAFILE",
     "left": 3360, "top": 1200, "width": 1215, "height": 615, "tabIndex": 5,
     "settings": {"toolTip": "Open the file to Split"},
     "bag": {"btype": 3, "tx": "&打开文件    ", "enab": true,
             "font": {"name": "宋体", "size": 9.75, "bold": false, "italic": false,
                      "underline": false, "charset": 134},
             "bcol": "0x00D8E9EC", "picn": ":/forms/about.png", "micon": null}}
  ]
})";

// The description is a UTF-8 std::string. As a QString it can be searched for paths and messages
// that are QStrings themselves.
QString ErrorText(const platform::Error& error) {
  return QString::fromStdString(error.description());
}

// The order of the controls matters beyond this test: a container has to be listed before what it
// holds, so the frame comes at index 0 and the button inside it at index 1.
TEST(ParseFormDesign, ReadsTheFormAndItsControlsInOrder) {
  const platform::FormDesign form =
      ParseFormDesign(kSplitDesign, QStringLiteral(":/forms/frmSplit.json"));
  EXPECT_EQ(form.file, QStringLiteral(":/forms/frmSplit.json"));
  EXPECT_EQ(form.name, QStringLiteral("frmSplit"));
  EXPECT_EQ(form.settings.value("caption").toString(), QStringLiteral("Varnek Filesplit"));
  ASSERT_EQ(form.controls.size(), 2u);

  const platform::ControlDesign& frame = form.controls[0];
  EXPECT_EQ(frame.name, QStringLiteral("fraFile"));
  EXPECT_EQ(frame.kind, QStringLiteral("Frame"));
  // A missing tab index stays nullopt rather than turning into a number, while missing settings
  // and a missing bag read as empty objects.
  EXPECT_EQ(frame.tabIndex, std::nullopt);
  EXPECT_TRUE(frame.settings.isEmpty());
  EXPECT_TRUE(frame.bag.isEmpty());

  const platform::ControlDesign& button = form.controls[1];
  // The container keeps the spelling of the document, although it was matched to fraFile without
  // regard to case.
  EXPECT_EQ(button.container, QStringLiteral("FRAFILE"));
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the commas
  // inside the braces.
  EXPECT_EQ((std::array{button.left, button.top, button.width, button.height}),
            (std::array{3360, 1200, 1215, 615}));
  EXPECT_EQ(button.tabIndex, 5);
  EXPECT_EQ(button.settings.value("toolTip").toString(), QStringLiteral("Open the file to Split"));
  // Find ignores letter case and returns a pointer to the element inside form.controls, so the
  // result is usable just as long as the form is. The form's own name is not among the controls
  // and gives null.
  EXPECT_EQ(form.Find(QStringLiteral("CBROWSE")), &button);
  EXPECT_EQ(form.Find(QStringLiteral("frmSplit")), nullptr);
}

TEST(BagOf, ConvertsTheSavedKeysOfAControl) {
  const platform::FormDesign form =
      ParseFormDesign(kSplitDesign, QStringLiteral(":/forms/frmSplit.json"));
  const platform::PropertyBag bag = platform::BagOf(form, form.controls[1]);
  // The origin takes the last part of the file's path and the control's name. BagOf needs the form
  // as well as the control for this, and its errors start with the same words.
  EXPECT_EQ(bag.origin(), QStringLiteral("frmSplit.json, control 'cBrowse'"));
  EXPECT_FALSE(bag.Contains(u"micon"));  // null: no entry
  // The document has seven keys in this bag; without the null one, six remain.
  EXPECT_EQ(bag.Keys().size(), 6u);

  // A JSON number is held as a double, whole or not, so the expected value is 3.0 and not the
  // integer 3.
  EXPECT_EQ(*bag.Find(u"btype"), platform::PropertyBag::Value(3.0));
  EXPECT_EQ(bag.ReadString(u"tx", {}), QStringLiteral("&打开文件    "));
  EXPECT_EQ(bag.ReadFlag(u"enab", false), platform::kTrue);
  // The document gives this colour as the text "0x00D8E9EC", yet it reads back as a number.
  EXPECT_EQ(bag.ReadInt32(u"bcol", 0), 0x00D8E9EC);
  // A picture stays the path that names it until it is read.
  EXPECT_EQ(*bag.Find(u"picn"), platform::PropertyBag::Value(QStringLiteral(":/forms/about.png")));

  const platform::FontRef font = bag.ReadFont(u"font", nullptr);
  // The checks below dereference the font, so a null one has to end the test here.
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->name, QStringLiteral("宋体"));
  EXPECT_DOUBLE_EQ(font->size, 9.75);
  EXPECT_FALSE(font->bold || font->italic || font->underline);
  EXPECT_EQ(font->charset, platform::Font::kGb2312Charset);
}

TEST(BagOf, RefusesListsAndBadFontsNamingTheKey) {
  const struct {
    const char* bag;
    const char* message;
  } cases[] = {
      {R"({"tx": "a", "list": [1, 2]})", "frmBag.json, control 'c1': key 'list' holds a list"},
      {R"({"font": {"name": "Tahoma", "size": 0}})",
       "frmBag.json, control 'c1': key 'font': 'size' must be a number of points"},
  };
  // Both documents are well formed as far as ParseFormDesign is concerned, which is why it runs
  // outside CaughtError: the list and the zero font size are to be refused by BagOf.
  for (const auto& c : cases) {
    const std::string json = std::string(R"({"form": {"name": "f"}, "controls": [
        {"name": "c1", "kind": "StyledButton", "container": "f",
         "left": 0, "top": 0, "width": 10, "height": 10, "bag": )") +
                             c.bag + "}]}";
    const platform::FormDesign form =
        ParseFormDesign(QByteArray::fromStdString(json), QStringLiteral("/some/frmBag.json"));
    const platform::Error error = CaughtError([&] { platform::BagOf(form, form.controls[0]); });
    EXPECT_EQ(error.number(), platform::errors::kInvalidFileFormat);
    EXPECT_TRUE(ErrorText(error).contains(QString::fromUtf8(c.message))) << error.description();
  }
}

// A document whose controls are `controls`, under a form named frmSplit.
std::string WithControls(const std::string& controls) {
  // The caller supplies the commas between controls, which also lets a case put something that is
  // no control, such as a bare 3, into the list.
  return R"({"form": {"name": "frmSplit"}, "controls": [)" + controls + "]}";
}

// The extra text goes in before the closing brace and has to begin with a comma. It may repeat a
// field: with , "left": 1.5 the object holds "left" twice, and the cases rely on the later value
// replacing the 0.
std::string Control(const std::string& name, const std::string& extra = {}) {
  std::string fields = R"({"name": ")" + name + R"(", "kind": "TextBox", "container": "frmSplit",
                           "left": 0, "top": 0, "width": 100, "height": 100)";
  return fields + extra + "}";
}

TEST(ParseFormDesign, RefusesMalformedDocumentsSayingWhereAndWhat) {
  const std::string ok = Control("txtFile");
  // 5000 lists inside each other are valid JSON by grammar but exceed the nesting depth the parser
  // accepts, so the message must say so.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // Several cases break more than one rule and so fix the order of the checks: a control without
  // kind or position is reported for its kind, and one without container or position for its
  // container. A control is named by index until its name is known to be good, and by name from
  // then on. Names clash without regard to case, with the form's name too, and 2147483648 is one
  // more than a 32-bit int holds.
  const struct {
    std::string json;
    const char* message;
  } cases[] = {
      {R"({"form": )", "frmBad.json: not JSON: "},
      {R"({"form": {"name": "f"}, "controls": [], "x": 1e400})", "frmBad.json: not JSON: "},
      {R"({"form": {"name": "f", "settings": {"a": )" + deep + "}}, \"controls\": []}",
       "frmBad.json: not JSON: too deeply nested"},
      {"[]", "frmBad.json: the top level must be an object"},
      {R"({"controls": []})", "frmBad.json: 'form' must be an object"},
      {R"({"form": "frmSplit", "controls": []})", "frmBad.json: 'form' must be an object"},
      {R"({"form": {"name": ""}, "controls": []})", "frmBad.json, form: 'name' must be non-empty"},
      {R"({"form": {"name": 5}, "controls": []})", "frmBad.json, form: 'name' must be non-empty"},
      {R"({"form": {"name": "f", "settings": []}, "controls": []})",
       "frmBad.json, form: 'settings' must be an object"},
      {R"({"form": {"name": "f"}})", "frmBad.json: 'controls' must be a list"},
      {R"({"form": {"name": "f"}, "controls": {}})", "frmBad.json: 'controls' must be a list"},
      {WithControls(ok + ", 3"), "frmBad.json, control at index 1: must be an object"},
      {WithControls(ok + R"(, {"kind": "Label"})"),
       "frmBad.json, control at index 1: 'name' must be non-empty text"},
      {WithControls(Control("")), "frmBad.json, control at index 0: 'name' must be non-empty"},
      {WithControls(ok + ", " + Control("TXTFILE")),
       "frmBad.json, control 'TXTFILE': the name is already used"},
      {WithControls(Control("FrmSplit")), "frmBad.json, control 'FrmSplit': the name is already"},
      {WithControls(R"({"name": "c1", "container": "frmSplit"})"),
       "frmBad.json, control 'c1': 'kind' must be non-empty text"},
      {WithControls(R"({"name": "c1", "kind": "Label"})"),
       "frmBad.json, control 'c1': 'container' must name the form or a control listed before"},
      {WithControls(
           R"({"name": "c1", "kind": "Label", "container": "c2", "left": 0, "top": 0,
               "width": 1, "height": 1}, )" +
           Control("c2")),
       "frmBad.json, control 'c1': 'container' must name the form or a control listed before"},
      {WithControls(R"({"name": "c1", "kind": "Label", "container": "frmSplit"})"),
       "frmBad.json, control 'c1': 'left' must be a whole number"},
      {WithControls(Control("c1", R"(, "left": 1.5)")), "control 'c1': 'left' must be a whole"},
      {WithControls(Control("c1", R"(, "top": "12")")), "control 'c1': 'top' must be a whole"},
      {WithControls(Control("c1", R"(, "left": 1e300)")), "control 'c1': 'left' must be a whole"},
      {WithControls(Control("c1", R"(, "top": 2147483648)")),
       "control 'c1': 'top' must be a whole"},
      {WithControls(Control("c1", R"(, "width": -1)")),
       "control 'c1': 'width' must be a whole number, not negative"},
      {WithControls(Control("c1", R"(, "height": null)")),
       "control 'c1': 'height' must be a whole number, not negative"},
      {WithControls(Control("c1", R"(, "tabIndex": -1)")),
       "control 'c1': 'tabIndex' must be a whole number, not negative"},
      {WithControls(Control("c1", R"(, "tabIndex": "1")")), "control 'c1': 'tabIndex' must be"},
      {WithControls(Control("c1", R"(, "settings": "x")")),
       "control 'c1': 'settings' must be an object"},
      {WithControls(Control("c1", R"(, "bag": [])")), "control 'c1': 'bag' must be an object"},
  };
  for (const auto& c : cases) {
    const platform::Error error = CaughtError([&] {
      ParseFormDesign(QByteArray::fromStdString(c.json), QStringLiteral("/forms/frmBad.json"));
    });
    // The nested case is over 10000 characters long, so failure output shows just the first 200.
    EXPECT_EQ(error.number(), platform::errors::kInvalidFileFormat) << c.json.substr(0, 200);
    EXPECT_TRUE(ErrorText(error).startsWith(QStringLiteral("Invalid file format (")))
        << error.description();
    // Many expected messages are cut short, so they are searched for and not compared whole.
    EXPECT_TRUE(ErrorText(error).contains(QString::fromUtf8(c.message)))
        << error.description() << "\n  in " << c.json.substr(0, 200);
  }
}

// Upper and lower case digits are both taken. 0x8000000f comes back as written, not translated
// into the system colour it refers to.
TEST(ColourSetting, TakesEightHexDigitsAfter0x) {
  const QString where = QStringLiteral("frmSplit.json, form: 'backColor'");
  EXPECT_EQ(platform::ColourSetting(QStringLiteral("0x00D8E9EC"), where), 0x00D8E9ECu);
  EXPECT_EQ(platform::ColourSetting(QStringLiteral("0x8000000f"), where), 0x8000000Fu);
  // The text ending in a line break catches a pattern whose end mark also matches before a final
  // newline. 14215660 is 0x00D8E9EC in decimal: the right colour, but given as a number and not as
  // text, so it is refused.
  for (const QJsonValue& bad :
       {QJsonValue(QStringLiteral("0x123")), QJsonValue(QStringLiteral("00D8E9EC")),
        QJsonValue(QStringLiteral("0x00D8E9EC\n")), QJsonValue(QStringLiteral("0x00D8E9EG")),
        QJsonValue(QStringLiteral("0x00D8E9EC0")), QJsonValue(QStringLiteral("&H00D8E9EC")),
        QJsonValue(14215660), QJsonValue(QJsonValue::Null)}) {
    const platform::Error error = CaughtError([&] { platform::ColourSetting(bad, where); });
    EXPECT_EQ(error.number(), platform::errors::kInvalidFileFormat);
    EXPECT_TRUE(ErrorText(error).contains(where + QStringLiteral(" must be a colour")))
        << error.description();
  }
}

// The caller's description of the place opens each message, so one converter can serve forms and
// controls alike.
TEST(FontSetting, NeedsANameAndASizeAndChecksTheRest) {
  const QString where = QStringLiteral("frmSplit.json, control 'lblSize': 'font'");
  const platform::FontRef plain = platform::FontSetting(
      QJsonDocument::fromJson(R"({"name": "Tahoma", "size": 8})").object(), where);
  EXPECT_EQ(plain->name, QStringLiteral("Tahoma"));
  EXPECT_DOUBLE_EQ(plain->size, 8);
  EXPECT_FALSE(plain->bold || plain->italic || plain->underline);
  // Without a charset the font gets the default one. The second font gives 0, which has to stay
  // the ANSI charset and not be taken for a missing value.
  EXPECT_EQ(plain->charset, platform::Font::kDefaultCharset);

  // 2048 points is the largest size accepted: the table below has 2048.5 refused, and 0 and -8 at
  // the other end.
  const platform::FontRef full = platform::FontSetting(
      QJsonDocument::fromJson(
          R"({"name": "Arial", "size": 2048, "bold": true, "italic": true, "underline": true,
              "charset": 0})")
          .object(),
      where);
  EXPECT_TRUE(full->bold && full->italic && full->underline);
  EXPECT_EQ(full->charset, platform::Font::kAnsiCharset);

  // Optional keys may be left out but not given with a wrong type: 1 does not count as true, and
  // null does not count as absent. A charset has to fit a byte, so 256 is the first whole number
  // too large.
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"("Tahoma")", " must be a font object"},
      {R"({"size": 8})", ": 'name' must be non-empty text"},
      {R"({"name": "", "size": 8})", ": 'name' must be non-empty text"},
      {R"({"name": "Tahoma"})", ": 'size' must be a number of points"},
      {R"({"name": "Tahoma", "size": 0})", ": 'size' must be a number of points"},
      {R"({"name": "Tahoma", "size": -8})", ": 'size' must be a number of points"},
      {R"({"name": "Tahoma", "size": 2048.5})", ": 'size' must be a number of points"},
      {R"({"name": "Tahoma", "size": "8"})", ": 'size' must be a number of points"},
      {R"({"name": "Tahoma", "size": 8, "bold": 1})", ": 'bold' must be true or false"},
      {R"({"name": "Tahoma", "size": 8, "underline": null})", ": 'underline' must be true or"},
      {R"({"name": "Tahoma", "size": 8, "charset": 256})", ": 'charset' must be a whole number"},
      {R"({"name": "Tahoma", "size": 8, "charset": 1.5})", ": 'charset' must be a whole number"},
  };
  for (const auto& c : cases) {
    // The value is wrapped in a list and taken out again because QJsonDocument expects an object
    // or a list at the top level, and the first case is a bare string.
    const QJsonValue value =
        QJsonDocument::fromJson(QByteArray("[") + c.json + "]").array().first();
    const platform::Error error = CaughtError([&] { platform::FontSetting(value, where); });
    EXPECT_EQ(error.number(), platform::errors::kInvalidFileFormat);
    EXPECT_TRUE(ErrorText(error).contains(where + QString::fromUtf8(c.problem)))
        << error.description();
  }
}

TEST(LoadFormDesign, ReadsFilesAndResources) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("frmSplit.json"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kSplitDesign);
  // Closing flushes what was written; without it the load below could find the file empty or cut
  // short.
  file.close();

  const platform::FormDesign fromFile = platform::LoadFormDesign(path);
  EXPECT_EQ(fromFile.file, path);
  ASSERT_EQ(fromFile.controls.size(), 2u);
  // The Chinese text and its trailing spaces have to survive the way through the file's bytes.
  EXPECT_EQ(platform::BagOf(fromFile, fromFile.controls[1]).ReadString(u"tx", {}),
            QStringLiteral("&打开文件    "));

  const platform::FormDesign fromResource =
      platform::LoadFormDesign(QStringLiteral(":/test/frmSample.json"));
  EXPECT_EQ(fromResource.name, QStringLiteral("frmSample"));
  // The pointer leads into fromResource, which therefore has to stay alive until the picture has
  // been read.
  const platform::ControlDesign* button = fromResource.Find(QStringLiteral("cOpen"));
  ASSERT_NE(button, nullptr);
  // The bag holds the picture's path, so this read is where the image itself is loaded.
  const platform::PictureRef picture = platform::BagOf(fromResource, *button).ReadPicture(u"picn");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->image.size(), QSize(3, 2));

  // A missing document has its own error number, apart from a malformed one, and the message gives
  // the path as asked for, be it on disk or among the resources.
  for (const QString& missing :
       {folder.filePath(QStringLiteral("none.json")), QStringLiteral(":/test/none.json")}) {
    const platform::Error error = CaughtError([&] { platform::LoadFormDesign(missing); });
    EXPECT_EQ(error.number(), platform::errors::kFileNotFound);
    EXPECT_TRUE(ErrorText(error).contains(missing)) << error.description();
  }
}

}  // namespace
