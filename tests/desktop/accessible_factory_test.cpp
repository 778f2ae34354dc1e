// The one factory the program's own controls share: each kind's maker answers for its own
// controls, and Qt still answers for every other widget.
#include "desktop/accessible_factory.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

int dialsAsked = 0;
int slidersAsked = 0;

// Two kinds of control, told apart by their names.
QAccessibleInterface* MakeDial(QObject* object) {
  ++dialsAsked;
  if (object->objectName() != u"dial") return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dial);
}

QAccessibleInterface* MakeSlider(QObject* object) {
  ++slidersAsked;
  if (object->objectName() != u"slider") return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Slider);
}

TEST(AccessibleFactory, EachMakerAnswersForItsOwnKindAndQtForTheRest) {
  platform::AddAccessibleMaker(&MakeDial);
  platform::AddAccessibleMaker(&MakeSlider);
  platform::AddAccessibleMaker(&MakeSlider);
  QWidget dial;
  dial.setObjectName(QStringLiteral("dial"));
  QWidget slider;
  slider.setObjectName(QStringLiteral("slider"));
  QLabel label(QStringLiteral("text"));
  QWidget other;

  EXPECT_EQ(QAccessible::queryAccessibleInterface(&dial)->role(), QAccessible::Dial);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&slider)->role(), QAccessible::Slider);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText);
  dialsAsked = 0;
  slidersAsked = 0;
  EXPECT_NE(QAccessible::queryAccessibleInterface(&other), nullptr);
  EXPECT_GT(dialsAsked, 0);
  EXPECT_EQ(slidersAsked, dialsAsked) << "a maker added twice is asked as often as one added once";
}

}  // namespace
