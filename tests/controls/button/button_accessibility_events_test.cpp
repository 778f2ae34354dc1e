// What assistive tools are told as a button and a panel change. Qt hands these on only while a
// tool listens, so this runs in a session with the accessibility bus
// (accessibility_events_test.sh), where Qt's accessibility is live; here the events are caught
// before they leave the program.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <utility>
#include <vector>

#include "controls/panel/framed_panel.h"
#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// What the tools are told while it lives: "NameChanged", "StateChanged(pressed)", ...
class ToldTools {
 public:
  ToldTools() {
    told_ = this;
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~ToldTools() {
    QAccessible::installUpdateHandler(previous_);
    told_ = nullptr;
  }
  ToldTools(const ToldTools&) = delete;
  ToldTools& operator=(const ToldTools&) = delete;

  void Clear() { events_.clear(); }

  // What concerns one object.
  QStringList About(const QObject* object) const {
    QStringList kept;
    for (const auto& [source, text] : events_) {
      if (source == object) kept << text;
    }
    return kept;
  }

 private:
  static void Record(QAccessibleEvent* event) {
    QString text;
    switch (event->type()) {
      case QAccessible::NameChanged: text = "NameChanged"; break;
      case QAccessible::StateChanged: {
        const QAccessible::State s =
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        QStringList names;
        if (s.pressed) names << "pressed";
        if (s.checkable) names << "checkable";
        if (s.checked) names << "checked";
        if (s.disabled) names << "unavailable";
        text = QStringLiteral("StateChanged(%1)").arg(names.join(','));
        break;
      }
      default: return;  // focus, show, hide and the like are Qt's own
    }
    told_->events_.emplace_back(event->object(), text);
  }

  static inline ToldTools* told_ = nullptr;
  QAccessible::UpdateHandler previous_ = nullptr;
  std::vector<std::pair<const QObject*, QString>> events_;
};

class ToldToolsTest : public ButtonWindowTest {
 protected:
  void SetUp() override {
    ButtonWindowTest::SetUp();
    // Qt turns its accessibility on once it has reached the accessibility bus.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000))
        << "Qt's accessibility did not come on: no accessibility bus in this session";
  }

  // Presses the button through its accessible press action, and lets the press run.
  static void PressByTool(QWidget& button) {
    QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  }
};

TEST_F(ToldToolsTest, ToolsHearOfANewCaptionAndOfEveryChangeOfPressCheckAndAvailability) {
  PropertyBag bag;
  bag.WriteString(u"tx", QStringLiteral("&Open"));
  StyledButton& button = AddButton(bag);
  ShowWindow();
  ToldTools told;

  button.SetCaption(QStringLiteral("&Close"));
  PressByTool(button);
  EXPECT_EQ(told.About(&button),
            QStringList({"NameChanged", "StateChanged(pressed)", "StateChanged(pressed)"}));

  told.Clear();
  button.SetCheckBoxBehaviour(true);
  PressByTool(button);  // down, then up but on: drawn down still
  PressByTool(button);  // already down, then off
  EXPECT_EQ(told.About(&button),
            QStringList({"StateChanged(checkable)", "StateChanged(pressed)",
                         "StateChanged(pressed,checked)", "StateChanged(checked)"}));

  told.Clear();
  button.SetValue(true);
  button.SetEnabled(false);
  EXPECT_EQ(told.About(&button),
            QStringList({"StateChanged(checked)", "StateChanged(unavailable)"}));
}

TEST_F(ToldToolsTest, ToolsHearOfANewPanelCaption) {
  auto* panel = new FramedPanel(window_.get());
  panel->Load(PropertyBag());
  ShowWindow();
  ToldTools told;
  panel->SetCaption(QStringLiteral("Log _ status"));
  EXPECT_EQ(told.About(panel), QStringList{"NameChanged"});
}

}  // namespace
}  // namespace controls::testing
