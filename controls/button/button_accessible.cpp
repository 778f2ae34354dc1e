// What assistive tools read of a button, through Qt's accessibility interfaces.
#include "controls/button/button_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <memory>

#include "controls/button/access_keys.h"
#include "controls/button/styled_button.h"
#include "desktop/accessible_factory.h"

namespace controls {

namespace {

// The access key as a tool names it, "Alt+S"; empty for a caption that marks none.
QString ShortcutOf(const StyledButton& button) {
  const QString& keys = button.HostAccessKeys();
  if (keys.isEmpty()) return {};
  const auto key = static_cast<Qt::Key>(keys.front().toUpper().unicode());
  return QKeySequence(QKeyCombination(Qt::AltModifier, key)).toString(QKeySequence::NativeText);
}

// Presses and releases space on the button, so that a tool's press goes through the same steps,
// events and repaints as a person's. Posted, not sent: the click may open a modal window, and the
// tool that asked waits for the action to return.
void PressLikeSpace(QWidget* button) {
  const QString space = QStringLiteral(" ");
  QCoreApplication::postEvent(
      button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, space));
  QCoreApplication::postEvent(
      button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, space));
}

// The states that follow from the look and the toggle, as last told to the tools.
struct PressAndCheck {
  bool pressed = false;
  bool checkable = false;
  bool checked = false;
};

PressAndCheck PressAndCheckOf(const StyledButton& button) {
  PressAndCheck states;
  states.checkable = button.CheckBoxBehaviour();
  states.checked = states.checkable && button.Value();
  // A toggle that is on is drawn down too, but that is its checked state, not a press.
  states.pressed = button.ShownDown() && !states.checked;
  return states;
}

class AccessibleButton : public QAccessibleWidget {
 public:
  explicit AccessibleButton(StyledButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return Button().CheckBoxBehaviour() ? QAccessible::CheckBox : QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    // A name the window gives the button outright goes before its caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return ShownCaption(Button().Caption());
    if (t == QAccessible::Accelerator) return ShortcutOf(Button());
    return QAccessibleWidget::text(t);  // the tooltip as the description, among others
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();  // focus, disabled, visibility
    const PressAndCheck pressAndCheck = PressAndCheckOf(Button());
    state.pressed = pressAndCheck.pressed;
    state.checkable = pressAndCheck.checkable;
    state.checked = pressAndCheck.checked;
    state.defaultButton = Button().AmbientDisplayAsDefault();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!widget()->isEnabled()) return names;
    if (Button().CheckBoxBehaviour()) names.prepend(toggleAction());
    names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    const bool clicks =
        name == pressAction() || (name == toggleAction() && Button().CheckBoxBehaviour());
    if (!clicks) {
      QAccessibleWidget::doAction(name);
    } else if (widget()->isEnabled()) {
      PressLikeSpace(widget());
    }
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction()) return QAccessibleWidget::keyBindingsForAction(name);
    const QString shortcut = ShortcutOf(Button());
    return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
  }

 private:
  const StyledButton& Button() const { return *static_cast<const StyledButton*>(widget()); }
};

QAccessibleInterface* InterfaceOf(QObject* object) {
  if (auto* button = qobject_cast<StyledButton*>(object)) return new AccessibleButton(button);
  return nullptr;
}

void TellNameChanged(StyledButton& button) {
  QAccessibleEvent event(&button, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

// The pressed and checked states change in a paint, or in a click that flips a toggle which is
// drawn down either way, or in a property write; Qt announces focus and enabled changes itself.
void TellPressAndCheckChanged(StyledButton& button, PressAndCheck& told) {
  const PressAndCheck now = PressAndCheckOf(button);
  QAccessible::State changed;
  changed.pressed = now.pressed != told.pressed;
  changed.checkable = now.checkable != told.checkable;
  changed.checked = now.checked != told.checked;
  told = now;
  if (!changed.pressed && !changed.checkable && !changed.checked) return;
  QAccessibleStateChangeEvent event(&button, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void ExposeToAssistiveTools(StyledButton& button) {
  platform::AddAccessibleMaker(&InterfaceOf);
  auto told = std::make_shared<PressAndCheck>(PressAndCheckOf(button));
  const QStringView captionChanged = StyledButton::RowOf(SavedKey::Caption).notified;
  QObject::connect(&button, &platform::UserControl::PropertyChangedNotified, &button,
                   [&button, told, captionChanged](const QString& name) {
                     if (name == captionChanged) TellNameChanged(button);
                     TellPressAndCheckChanged(button, *told);
                   });
  QObject::connect(&button, &platform::UserControl::SurfaceCleared, &button,
                   [&button, told] { TellPressAndCheckChanged(button, *told); });
  // Connected before any container's handler, so the tools hear of the flip first.
  QObject::connect(&button, &platform::UserControl::EventRaised, &button,
                   [&button, told](const platform::ControlEvent& event) {
                     if (event.id == ClickEvent) TellPressAndCheckChanged(button, *told);
                   });
}

}  // namespace controls
