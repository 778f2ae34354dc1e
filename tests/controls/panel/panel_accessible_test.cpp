// The panel as assistive tools read it: through Qt's accessibility interfaces, on a real panel in
// a shown window.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <QPushButton>

#include "tests/controls/panel/panel_fixture.h"

namespace controls::testing {
namespace {

// The key is in lower case on purpose of no test here: a load finds its keys in any case, so
// "caption" fills the same property as "Caption".
platform::PropertyBag CaptionBag(const QString& caption) {
  platform::PropertyBag bag;
  bag.WriteString(u"caption", caption);
  return bag;
}

TEST_F(PanelTest, ToolsSeeAGroupNamedByTheCaptionHoldingCloseAndThePlacedControlsOnly) {
  FramedPanel& panel = AddPanel(CaptionBag(QStringLiteral("Log _ status")));
  auto* list = new QListWidget(&panel);
  list->setGeometry(10, 30, 200, 100);
  auto* button = new QPushButton(QStringLiteral("OK"), &panel);
  button->setGeometry(220, 130, 60, 24);
  ShowWindow();

  // The interface is fetched once and kept, so reading the name again after SetCaption shows that
  // it follows the caption and is no copy taken at the first query.
  QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&panel);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), "Log _ status");
  panel.SetCaption(QStringLiteral("Status"));
  EXPECT_EQ(group->text(QAccessible::Name), "Status");

  // The frame's pictures and its caption label are no more than how the group looks.
  ASSERT_EQ(group->childCount(), 3);
  // Close leads the children, before the controls placed on the panel, and those follow in the
  // order they were created. The next test relies on this when it takes child 0.
  QAccessibleInterface* close = group->child(0);
  EXPECT_EQ(close->object(), panel.PieceNamed(u"Image9"));
  EXPECT_EQ(close->role(), QAccessible::PushButton);
  EXPECT_EQ(close->text(QAccessible::Name), "Close");
  EXPECT_EQ(close->parent(), group);
  EXPECT_EQ(group->child(1)->object(), list);
  EXPECT_EQ(group->child(2)->object(), button);
  for (int i = 0; i < group->childCount(); ++i) EXPECT_EQ(group->indexOfChild(group->child(i)), i);
  // The query wants a QObject it may change while PieceNamed gives a const piece, hence the cast.
  // A piece that only decorates has no place among the children, so its index is -1.
  EXPECT_EQ(group->indexOfChild(QAccessible::queryAccessibleInterface(
                const_cast<Piece*>(panel.PieceNamed(u"Image1")))),
            -1);
  EXPECT_EQ(group->parent()->object(), window_.get());
}

TEST_F(PanelTest, TheToolsPressOnCloseClosesTheWindowAsTheCloseBoxDoes) {
  FramedPanel& panel = AddPanel(CaptionBag(QStringLiteral("Status")));
  ShowWindow();
  QAccessibleInterface* close = QAccessible::queryAccessibleInterface(&panel)->child(0);
  QAccessibleActionInterface* actions = close->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

  // The press only queues the close, so the count is still 0 when doAction returns. Processing
  // events then delivers exactly one request.
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window_->closeRequests, 0) << "the window closes once the tool has its answer";
  QApplication::processEvents();
  EXPECT_EQ(window_->closeRequests, 1);
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace controls::testing
