// The see-through look's copy of what lies under the button.
#include <QPainter>

#include "tests/controls/button/button_fixture.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using platform::PropertyBag;

// A container painted in two colours, split at a column, so a copy shows where it came from.
class TwoColourPanel : public QWidget {
 public:
  using QWidget::QWidget;
  QColor left = Qt::red;
  QColor right = Qt::blue;
  int split = 20;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(0, 0, split, height(), left);
    painter.fillRect(split, 0, width() - split, height(), right);
  }
};

class ButtonBackgroundTest : public ButtonWindowTest {
 protected:
  StyledButton& AddSeeThroughButton(TwoColourPanel& panel) {
    PropertyBag bag;
    bag.WriteInt32(u"btype", StyleTransparent);
    auto* button = new StyledButton(&panel);
    button->Load(bag);
    button->setGeometry(10, 5, 20, 10);
    return *button;
  }
  // The background's pixels by colour: "r" red, "b" blue, "g" green, "y" yellow.
  static QStringList MapOf(const StyledButton& button) {
    return test_support::PixelMap(
        button.Fields().BackgroundDC->Image(),
        {{0x0000FF, 'r'}, {0xFF0000, 'b'}, {0x00FF00, 'g'}, {0x00FFFF, 'y'}});
  }
};

TEST_F(ButtonBackgroundTest, EveryShowCapturesTheContainerUnderTheButtonIntoTheFirstSurface) {
  auto* panel = new TwoColourPanel(window_.get());
  panel->setGeometry(5, 5, 200, 100);
  StyledButton& button = AddSeeThroughButton(*panel);
  ShowWindow();
  ASSERT_TRUE(button.Fields().BackgroundDC);
  const QStringList firstRow = {"rrrrrrrrrrbbbbbbbbbb"};
  EXPECT_EQ(MapOf(button), QStringList(10, firstRow.first()));
  const platform::DrawingSurface* surface = button.Fields().BackgroundDC.get();

  panel->left = Qt::green;
  panel->right = Qt::yellow;
  button.hide();
  button.resize(30, 12);  // a later size does not remake the surface
  button.show();
  QApplication::processEvents();
  EXPECT_EQ(button.Fields().BackgroundDC.get(), surface);
  EXPECT_EQ(MapOf(button), QStringList(10, "ggggggggggyyyyyyyyyy"));
  // The capture's passing height of 0 reached neither the layout nor the shape.
  EXPECT_EQ(button.Fields().layout.ClientWidth, 30);
  EXPECT_EQ(button.Fields().layout.ClientHeight, 12);
  EXPECT_EQ(button.height(), 12);
  EXPECT_FALSE(platform::IsSet(button.Fields().input.CapturingBackground));
}

TEST_F(ButtonBackgroundTest, ChoosingTheLookBeforeTheFirstShowKeepsTheButtonsHeight) {
  auto* panel = new TwoColourPanel(window_.get());
  panel->setGeometry(5, 5, 200, 100);
  auto* button = new StyledButton(panel);
  button->InitNew();
  button->setGeometry(10, 5, 20, 10);
  button->SetButtonType(StyleTransparent);
  EXPECT_EQ(button->height(), 10);
  ShowWindow();
  EXPECT_EQ(button->Fields().layout.ClientHeight, 10);
  EXPECT_EQ(MapOf(*button), QStringList(10, "rrrrrrrrrrbbbbbbbbbb"));
}

TEST_F(ButtonBackgroundTest, AnotherLookCapturesNothing) {
  StyledButton& button = AddNewButton();
  ShowWindow();
  EXPECT_FALSE(button.Fields().BackgroundDC);
}

}  // namespace
}  // namespace controls::testing
