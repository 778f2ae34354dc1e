// The button as assistive tools read it: through Qt's accessibility interfaces, on real buttons in
// a shown window, as a screen reader asks for them.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// The check flag is written only for a check box; otherwise the bag lacks the entry altogether.
PropertyBag Captioned(const QString& caption, bool checkBox = false) {
  PropertyBag bag;
  bag.WriteString(u"tx", caption);
  if (checkBox) bag.WriteFlag(u"check", platform::kTrue);
  return bag;
}

// Qt keeps and owns the interface it returns, so callers must not delete it.
QAccessibleInterface* InterfaceOf(QWidget& widget) {
  return QAccessible::queryAccessibleInterface(&widget);
}

// The states a tool reads, by name, in a fixed order.
QString StatesOf(QWidget& widget) {
  // The expected strings in the tests rely on the order of these checks.
  const QAccessible::State s = InterfaceOf(widget)->state();
  QStringList names;
  if (s.focusable) names << "focusable";
  if (s.focused) names << "focused";
  if (s.pressed) names << "pressed";
  if (s.checkable) names << "checkable";
  if (s.checked) names << "checked";
  if (s.disabled) names << "unavailable";
  if (s.defaultButton) names << "default";
  return names.join(' ');
}

// Sends one half of a keystroke, so that a test can look at the button while space is still down.
void SendSpace(QWidget& button, QEvent::Type type) {
  QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&button, &event);
}

// Presses the button through its accessible press action, and lets the press run.
void PressByTool(QWidget& button) {
  // The ASSERT needs a function returning void and leaves only this helper, not the test that
  // called it.
  QAccessibleActionInterface* actions = InterfaceOf(button)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // doAction only queues the press; without this the caller would look at the button before
  // anything had happened.
  QApplication::processEvents();
}

TEST_F(ButtonWindowTest, ToolsSeeAPushButtonOrACheckBoxNamedByItsShownCaptionWithItsAccessKey) {
  const struct {
    const char* caption;
    bool checkBox;
    QAccessible::Role role;
    const char* name;
    const char* shortcut;
  } cases[] = {
      {"&Split", false, QAccessible::PushButton, "Split", "Alt+S"},
      {"E&xit", true, QAccessible::CheckBox, "Exit", "Alt+X"},
      {"&打开文件    ", false, QAccessible::PushButton, "打开文件", "Alt+打"},
      {"Save && Exit", false, QAccessible::PushButton, "Save & Exit", ""},
  };
  ShowWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    StyledButton& button = AddButton(Captioned(QString::fromUtf8(c.caption), c.checkBox));
    button.setToolTip(QStringLiteral("Quit"));
    QAccessibleInterface* tool = InterfaceOf(button);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->role(), c.role);
    EXPECT_EQ(tool->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(tool->text(QAccessible::Accelerator), QString::fromUtf8(c.shortcut));
    EXPECT_EQ(tool->text(QAccessible::Description), "Quit") << "the tooltip describes it";
    const QAccessibleActionInterface* actions = tool->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    const QStringList bindings =
        actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // A caption without an access key gives an empty list here, which joins to the empty string
    // the table expects.
    EXPECT_EQ(bindings.join(' '), QString::fromUtf8(c.shortcut));
    EXPECT_EQ(tool->parent()->object(), window_.get());
    // Qt drops the accessible interface along with its button, so tool and actions must not be
    // used past this point.
    delete &button;
  }

  // A toggle turned into a push button and back is read as what it is now.
  StyledButton& button = AddButton(Captioned("&Open", true));
  // The interface is asked for anew after each change, so these checks cover the role, name and
  // shortcut as they are now, not as they were at loading.
  button.SetCheckBoxBehaviour(false);
  EXPECT_EQ(InterfaceOf(button)->role(), QAccessible::PushButton);
  button.SetCaption(QStringLiteral("&Close"));
  EXPECT_EQ(InterfaceOf(button)->text(QAccessible::Name), "Close");
  EXPECT_EQ(InterfaceOf(button)->text(QAccessible::Accelerator), "Alt+C");
}

TEST_F(ButtonWindowTest, ToolsReadFocusPressCheckAvailabilityAndTheDefaultLook) {
  StyledButton& button = AddButton(Captioned("&Open"), {10, 10, 80, 24}, "Open");
  StyledButton& other = AddButton(Captioned("&Split"), {100, 10, 80, 24}, "Split");
  auto* edit = new QLineEdit(window_.get());
  edit->setGeometry(10, 100, 100, 24);
  ShowWindow();

  // The rows are steps of one sequence, not separate cases: each starts from the state the row
  // before left behind. "Released" needs the space key held by its predecessor, and the toggle
  // that is on needs the row that made it a toggle, so rows cannot be reordered or dropped singly.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* states;
  } cases[] = {
      {"idle, the focus in the text box", [&] { edit->setFocus(); }, "focusable"},
      {"focused, and so shown as the default", [&] { button.setFocus(); },
       "focusable focused default"},
      {"held down by space", [&] { SendSpace(button, QEvent::KeyPress); },
       "focusable focused pressed default"},
      {"released", [&] { SendSpace(button, QEvent::KeyRelease); }, "focusable focused default"},
      {"the window's default while no button has the focus",
       [&] {
         // Focus in a text box leaves the default look with the window's default button; the next
         // row shows that focus on another button takes it away.
         button.SetDefaultButton(true);
         edit->setFocus();
       },
       "focusable default"},
      {"not the default look while another button has the focus", [&] { other.setFocus(); },
       "focusable"},
      {"a toggle", [&] { button.SetCheckBoxBehaviour(true); }, "focusable checkable"},
      {"a toggle that is on: drawn down, but checked, not pressed", [&] { button.SetValue(true); },
       "focusable checkable checked"},
      {"disabled",
       [&] {
         // Turning the toggle back into a push button first takes checkable and checked out of the
         // expected states, although the value was set to true a row earlier.
         button.SetCheckBoxBehaviour(false);
         button.SetEnabled(false);
       },
       "focusable unavailable"},
  };
  for (const auto& c : cases) {
    c.make();
    EXPECT_EQ(StatesOf(button), c.states) << c.what;
  }
}

TEST_F(ButtonWindowTest, TheToolsPressClicksAsSpaceDoesThroughTheSameEventsAndPaints) {
  // The two buttons share caption and size and differ only in place and name, so their recorded
  // paints can be compared directly.
  StyledButton& bySpace = AddButton(Captioned("&Open"), {10, 10, 80, 24}, "BySpace");
  StyledButton& byTool = AddButton(Captioned("&Open"), {100, 10, 80, 24}, "ByTool");
  ShowWindow();

  ButtonRecorder space(bySpace);
  bySpace.setFocus();
  QTest::keyClick(&bySpace, Qt::Key_Space);
  // The space run is pinned to a written list first; otherwise two empty recordings would also
  // count as equal below.
  ASSERT_EQ(space.events, QStringList({"KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "Click"}));

  ButtonRecorder tool(byTool);
  QAccessibleActionInterface* actions = InterfaceOf(byTool)->actionInterface();
  actions->doAction(QAccessibleActionInterface::pressAction());
  // The action returns before any event is raised, so a tool is not kept waiting by a Click
  // handler; the queued press runs in processEvents.
  EXPECT_TRUE(tool.events.isEmpty()) << "the press runs once the tool has its answer";
  QApplication::processEvents();
  EXPECT_EQ(tool.events, space.events);
  EXPECT_EQ(tool.paints, space.paints);

  // A toggle flips as with space; a disabled button offers no press, and one asked for anyway
  // does nothing.
  byTool.SetCheckBoxBehaviour(true);
  // The same actions pointer serves through the changes of behaviour and availability, and its
  // list of names follows the button's current state.
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  PressByTool(byTool);
  EXPECT_TRUE(byTool.Value());
  // The toggle action flips the value just as the press action does, here from true back to false.
  actions->doAction(QAccessibleActionInterface::toggleAction());
  QApplication::processEvents();
  EXPECT_FALSE(byTool.Value());

  byTool.SetEnabled(false);
  // Drops what the two flips recorded, so that the empty list below speaks only for the press on
  // the disabled button.
  tool.Clear();
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  PressByTool(byTool);
  EXPECT_TRUE(tool.events.isEmpty()) << tool.events.join(' ').toStdString();
  // The value was false before the refused press, so a flip would show here as true.
  EXPECT_FALSE(byTool.Value());
}

}  // namespace
}  // namespace controls::testing
