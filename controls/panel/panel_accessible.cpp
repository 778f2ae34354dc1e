// What assistive tools read of the framed panel, through Qt's accessibility interfaces.
#include "controls/panel/panel_accessible.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "controls/panel/framed_panel.h"
#include "desktop/accessible_factory.h"

namespace controls {

namespace {

const Piece* CloseBoxOf(const FramedPanel& panel) { return panel.PieceNamed(u"Image9"); }

// The close box of a panel, or null for any other object.
Piece* AsCloseBox(QObject* object) {
  auto* piece = qobject_cast<Piece*>(object);
  if (piece == nullptr) return nullptr;
  const auto* panel = qobject_cast<const FramedPanel*>(piece->parentWidget());
  return panel != nullptr && CloseBoxOf(*panel) == piece ? piece : nullptr;
}

class AccessibleCloseBox : public QAccessibleWidget {
 public:
  explicit AccessibleCloseBox(Piece* closeBox)
      : QAccessibleWidget(closeBox, QAccessible::Button, QStringLiteral("Close")) {}

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& name) override {
    // As a click on the box does. Queued: closing the window may end the program, and the tool
    // that asked waits for the action to return.
    if (name == pressAction()) QMetaObject::invokeMethod(widget(), "Clicked", Qt::QueuedConnection);
  }
};

class AccessiblePanel : public QAccessibleWidget {
 public:
  explicit AccessiblePanel(FramedPanel* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Panel().Caption();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  const FramedPanel& Panel() const { return *static_cast<const FramedPanel*>(widget()); }

  // The close box first, as it stands in the title bar, then the controls on the panel in the
  // order they were placed.
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    children.append(const_cast<Piece*>(CloseBoxOf(Panel())));
    for (QObject* object : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (control != nullptr && !control->isWindow() && qobject_cast<Piece*>(control) == nullptr)
        children.append(control);
    }
    return children;
  }
};

QAccessibleInterface* InterfaceOf(QObject* object) {
  if (auto* panel = qobject_cast<FramedPanel*>(object)) return new AccessiblePanel(panel);
  if (Piece* closeBox = AsCloseBox(object)) return new AccessibleCloseBox(closeBox);
  return nullptr;
}

}  // namespace

void ExposeToAssistiveTools(FramedPanel& panel) {
  platform::AddAccessibleMaker(&InterfaceOf);
  QObject::connect(&panel, &platform::UserControl::PropertyChangedNotified, &panel,
                   [&panel](const QString& name) {
                     if (name != u"Caption") return;
                     QAccessibleEvent event(&panel, QAccessible::NameChanged);
                     QAccessible::updateAccessibility(&event);
                   });
}

}  // namespace controls
