// The texts of a window's design go through the translation installed for that window, and
// nothing else of the design does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <optional>
#include <stdexcept>

#include "desktop/design_data.h"
#include "desktop/form_builder.h"
#include "desktop/user_control.h"

namespace {

// Puts every text of one window's context in brackets, so what was translated shows.
class BracketingTranslator : public QTranslator {
 public:
  // A QTranslator with no file loaded calls itself empty. This one makes its texts in code, so it
  // has to say otherwise to count as a translation.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    // A null string means "no translation here", and Qt then falls back to the source text. A text
    // looked up in another window's context thus comes out without brackets.
    if (QLatin1String(context) != QLatin1String("frmWords")) return {};
    return u'[' + QString::fromUtf8(sourceText) + u']';
  }
};

// A custom control that keeps the bag it was loaded from.
class BagKeeper : public platform::UserControl {
 public:
  using UserControl::UserControl;
  // Stays empty until the control is given a bag, so KeptBag can tell a control that was never
  // loaded from one loaded with an empty bag.
  std::optional<platform::PropertyBag> bag;

 protected:
  void UserControl_ReadProperties(const platform::PropertyBag& read) override { bag = read; }
};

QByteArray Design(const char* formName, const char* labelCaption = "Label words") {
  return QByteArray(R"({"form": {"name": ")") + formName + R"(", "settings": {"caption": "Words"}},
  "controls": [
    {"name": "fraWords", "kind": "Frame", "container": ")" +
         formName + R"(",
     "left": 0, "top": 0, "width": 3000, "height": 3000,
     "settings": {"caption": "Frame words", "toolTip": "frame tip"}},
    {"name": "lblWords", "kind": "Label", "container": "fraWords",
     "left": 0, "top": 0, "width": 900, "height": 255, "settings": {"caption": ")" +
         labelCaption + R"("}},
    {"name": "txtWords", "kind": "TextBox", "container": "fraWords",
     "left": 0, "top": 300, "width": 900, "height": 255,
     "settings": {"text": "typed words", "toolTip": "box tip"}},
    {"name": "cboWords", "kind": "ComboBox", "container": "fraWords",
     "left": 0, "top": 600, "width": 900, "height": 255, "settings": {"items": [" KB"]}},
    {"name": "cWords", "kind": "Keeper", "container": "fraWords",
     "left": 0, "top": 900, "width": 900, "height": 255,
     "bag": {"tx": "&Button words", "caption": "Panel words", "bcol": "0x00D8E9EC",
             "picn": ":/test/pixels.xpm", "btype": 3}}
  ]
})";
}

// A missing control and one of another class both come out of the cast as null and end in the same
// exception, which fails the test. The reference points into the control, so it is good only while
// the window lives.
const platform::PropertyBag& KeptBag(const platform::FormControls& controls) {
  auto* keeper = dynamic_cast<BagKeeper*>(controls.Find(QStringLiteral("cWords")));
  if (keeper == nullptr || !keeper->bag) throw std::logic_error("the control kept no bag");
  return *keeper->bag;
}

// The translator is installed before any test body runs, because the texts are looked up while the
// form is being built. It is removed in the destructor's body, before the member itself is
// destroyed.
class FormTextsTest : public ::testing::Test {
 protected:
  FormTextsTest() { QCoreApplication::installTranslator(&translator_); }
  ~FormTextsTest() override { QCoreApplication::removeTranslator(&translator_); }

  // The keeper's kind names its texts as the program's button and panel do, unless told.
  platform::FormControls Build(QWidget& window, const char* formName,
                               const char* labelCaption = "Label words",
                               const QStringList& textKeys = {QStringLiteral("TX"),
                                                              QStringLiteral("Caption")}) {
    // Each kind pairs a function that makes the control with the bag keys that hold its texts; the
    // builder cannot tell from a bag's values alone which are words for a person.
    const platform::ControlKinds kinds{
        {QStringLiteral("Keeper"),
         {[](QWidget* container) { return new BagKeeper(container); }, textKeys}}};
    return platform::BuildForm(
        window,
        platform::ParseFormDesign(Design(formName, labelCaption), QStringLiteral("words.json")),
        kinds);
  }

 private:
  BracketingTranslator translator_;
};

TEST_F(FormTextsTest, CaptionsTooltipsAndSavedCaptionsAreTranslatedAndNothingElse) {
  QWidget window;
  const platform::FormControls controls = Build(window, "frmWords");
  // The brackets show what went through the translator: title, captions and tooltips have them,
  // while the text box's content and the combo box's items do not.
  EXPECT_EQ(window.windowTitle(), "[Words]");
  EXPECT_EQ(controls.Get<QGroupBox>("fraWords").title(), "[Frame words]");
  EXPECT_EQ(controls.Get<QGroupBox>("fraWords").toolTip(), "[frame tip]");
  EXPECT_EQ(controls.Get<QLabel>("lblWords").text(), "[Label words]");
  EXPECT_EQ(controls.Get<QLineEdit>("txtWords").toolTip(), "[box tip]");
  EXPECT_EQ(controls.Get<QLineEdit>("txtWords").text(), "typed words") << "what a person types";
  EXPECT_EQ(controls.Get<QComboBox>("cboWords").itemText(0), " KB") << "values to choose";

  const platform::PropertyBag& bag = KeptBag(controls);
  // The design writes this key as "tx" and the kind names it "TX": both the translation and the
  // reading disregard case.
  EXPECT_EQ(bag.ReadString(u"TX", {}), "[&Button words]");
  EXPECT_EQ(bag.ReadString(u"Caption", {}), "[Panel words]");
  // A colour, a picture's path and a number are not among the kind's text keys and must arrive
  // unchanged, since brackets would make them unreadable as values.
  EXPECT_EQ(bag.ReadString(u"bcol", {}), "0x00D8E9EC");
  EXPECT_EQ(bag.ReadString(u"picn", {}), ":/test/pixels.xpm");
  EXPECT_EQ(bag.ReadInt32(u"btype", 0), 3);
}

TEST_F(FormTextsTest, OnlyTheKeysTheKindNamesAreTranslated) {
  QWidget window;
  const platform::FormControls controls =
      Build(window, "frmWords", "Label words", {QStringLiteral("caption")});
  const platform::PropertyBag& bag = KeptBag(controls);
  // The kind names only "caption" here, so this text keeps its words although it sits in the same
  // bag and would be translated under the default keys.
  EXPECT_EQ(bag.ReadString(u"TX", {}), "&Button words");
  EXPECT_EQ(bag.ReadString(u"Caption", {}), "[Panel words]") << "named in another case";
}

TEST_F(FormTextsTest, EachWindowIsTranslatedInItsOwnContextAndAnUntranslatedTextStaysWhole) {
  QWidget window;
  // A NUL and a lone surrogate, which a lookup by UTF-8 text would cut or replace.
  const platform::FormControls controls = Build(window, "frmOther", R"(Label\u0000 \ud800 words)");
  // The translator answers only for "frmWords", so in the context "frmOther" each text falls back
  // to its source.
  EXPECT_EQ(window.windowTitle(), "Words");
  // The raw string leaves the escapes to the JSON parser. The expected text is put together from
  // single QChars, because a lone surrogate has no valid UTF-8 form to write it in.
  EXPECT_EQ(controls.Get<QLabel>("lblWords").text(),
            QStringLiteral("Label") + QChar(0) + u' ' + QChar(0xD800) + QStringLiteral(" words"));
  EXPECT_EQ(KeptBag(controls).ReadString(u"tx", {}), "&Button words");
}

}  // namespace
