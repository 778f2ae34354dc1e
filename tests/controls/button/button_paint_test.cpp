// The button's drawing primitives, its face, its window shape and when a paint touches pixels.
#include <QImage>

#include "controls/button/button_layout.h"
#include "desktop/region.h"
#include "tests/controls/button/button_fixture.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using platform::DrawingSurface;
using platform::kFalse;
using platform::kTrue;
using platform::PropertyBag;
using test_support::PixelMap;
using test_support::RgbAt;

// Rgb keeps red in its low byte and blue in the third, so kC1 is pure red, kC3 pure blue, and kC4,
// with red and green both full, is yellow.
constexpr Rgb kBlank = 0xFFFFFF;
constexpr Rgb kC1 = 0x0000FF;
constexpr Rgb kC2 = 0x00FF00;
constexpr Rgb kC3 = 0xFF0000;
constexpr Rgb kC4 = 0x00FFFF;
// Each digit matches the number in its constant's name, so an expected map shows which colour
// argument of a call ended up on each pixel.
const std::map<std::uint32_t, char> kLegend = {
    {kBlank, '.'}, {kC1, '1'}, {kC2, '2'}, {kC3, '3'}, {kC4, '4'}};

// Counts the events of one type that reach a widget itself.
class EventWatcher : public QObject {
 public:
  // The count is held by reference, so the caller's variable has to outlive the watcher. Counting
  // starts at construction, and Qt drops the filter when the watcher is destroyed.
  EventWatcher(QWidget& widget, QEvent::Type type, int& count)
      : widget_(widget), type_(type), count_(count) {
    widget_.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == type_) ++count_;
    // False passes the event on, so counting a press does not change what the widget does with it.
    return false;
  }

 private:
  QWidget& widget_;
  QEvent::Type type_;
  int& count_;
};

class ButtonPaintTest : public ButtonWindowTest {
 protected:
  // A shown button of the size, with an empty caption and a blank surface to draw on.
  PaintableButton& BlankButton(int width, int height) {
    PaintableButton& button = AddNewButton<PaintableButton>({10, 10, width, height});
    button.SetCaption(QString());
    ShowWindow();
    // The fill comes last because writing the caption and showing the window can both paint the
    // face, which would cover the blank. The last argument selects the form: kFalse fills the
    // rectangle, kTrue draws just its one-pixel frame.
    PaintRect(button.SurfaceForDrawing(), 0, 0, width, height, kBlank, kFalse);
    return button;
  }
  static QStringList MapOf(const StyledButton& button) {
    return PixelMap(button.Surface(), kLegend);
  }
};

// The primitives on a surface of their own, with the look's places for a button of its size.
class ButtonPrimitivesTest : public ::testing::Test {
 protected:
  static DrawingSurface Blank(int width, int height) {
    return DrawingSurface(QSize(width, height), kBlank);
  }
  // The bevel and focus primitives take no size of their own, so the look must carry a layout
  // worked out for exactly this surface. A layout for another size would put the rings and the
  // focus rectangle in the wrong place.
  static ButtonLook LookOn(const DrawingSurface& surface) {
    ButtonLook look;
    look.layout =
        WithWindowSize(ButtonLayout{}, StyleClassic3D, QSize(surface.Width(), surface.Height()));
    return look;
  }
  static QStringList MapOf(const DrawingSurface& surface) {
    return PixelMap(surface.Image(), kLegend);
  }
};

TEST_F(ButtonPrimitivesTest, RectanglesAndLinesCoverExactlyTheirPixels) {
  DrawingSurface frame = Blank(5, 3);
  // The numbers are left, top, width and height: 5 and 3 frame columns 0 to 4 and rows 0 to 2,
  // leaving the three middle pixels of row 1 blank.
  PaintRect(frame, 0, 0, 5, 3, kC1, kTrue);
  EXPECT_EQ(MapOf(frame), QStringList({"11111", "1...1", "11111"}));

  DrawingSurface surface = Blank(8, 6);
  PaintRect(surface, 3, 0, 0, 6, kC3, kFalse);  // no width
  PaintRect(surface, 2, 2, 8 - 4, 2, kC1, kFalse);
  // A line leaves out its end point. From column 0 to column 8 it covers columns 0 to 7, the full
  // width of the surface, and this is also why a line that ends where it starts draws nothing.
  PaintLine(surface, 0, 5, 8, 5, kC2);
  PaintLine(surface, 2, 3, 2, 3, kC4);  // start and end the same: nothing
  PaintPixel(surface, 7, 0, kC4);
  EXPECT_EQ(MapOf(surface),
            QStringList({".......4", "........", "..1111..", "..1111..", "........", "22222222"}));
}

TEST_F(ButtonPrimitivesTest, BevelsDrawTheirRingsCornerByCorner) {
  DrawingSurface outer = Blank(4, 3);
  // With kTrue only the outer ring is drawn. The first colour takes the top and left edges, the
  // second the right and bottom ones, and the second also owns the top right and bottom left
  // corners, hence "1112" over "1..2" over "2222".
  PaintBevel(outer, LookOn(outer), kC1, kC2, kC3, kC4, 0, kTrue);
  EXPECT_EQ(MapOf(outer), QStringList({"1112", "1..2", "2222"}));

  DrawingSurface both = Blank(6, 5);
  // With kFalse a second ring follows one pixel further in, the third colour at its top and left
  // and the fourth at its right and bottom. Its shared corners go to the fourth colour, just as
  // the outer ones go to the second.
  PaintBevel(both, LookOn(both), kC1, kC2, kC3, kC4, 0, kFalse);
  EXPECT_EQ(MapOf(both), QStringList({"111112", "133342", "13..42", "144442", "222222"}));

  DrawingSurface inset = Blank(7, 6);
  // On 7 x 6 pixels the outer ring now runs through columns 1 to 5 and rows 1 to 4. The inner ring
  // is left with 3 x 2 pixels, so it has no blank middle.
  PaintBevel(inset, LookOn(inset), kC1, kC2, kC3, kC4, -1, kFalse);
  EXPECT_EQ(MapOf(inset),
            QStringList({".......", ".11112.", ".13342.", ".14442.", ".22222.", "......."}))
      << "inset -1 leaves the outermost ring alone";
}

TEST_F(ButtonPrimitivesTest, TheFocusRectangleShowsOnlyWithFocusAndShowFocusRect) {
  DrawingSurface surface = Blank(20, 12);
  // This colour differs from the look's own text colour, so the checks can tell whether a call set
  // the surface's text colour or returned before doing so.
  surface.SetTextColor(kC3);
  ButtonLook look = LookOn(surface);
  look.colours.TextColor = kC4;
  look.showFocusRect = true;
  PaintFocusRect(surface, look);
  EXPECT_EQ(test_support::CountOf(surface.Image(), kBlank), 20 * 12) << "no focus";
  EXPECT_EQ(surface.TextColor(), kC3) << "text colour untouched";

  look.focus = true;
  look.showFocusRect = false;
  PaintFocusRect(surface, look);
  EXPECT_EQ(test_support::CountOf(surface.Image(), kBlank), 20 * 12) << "not shown";

  look.showFocusRect = true;
  PaintFocusRect(surface, look);
  // The rectangle lies 4 pixels inside each edge: 20 - 4 = 16 on the right and 12 - 4 = 8 at the
  // bottom. The pixel checks below rely on this place, so a different one ends the test here.
  ASSERT_EQ(look.layout.FocusRect, (platform::Rect{4, 4, 16, 8}));
  EXPECT_EQ(RgbAt(surface.Image(), 4, 4), 0u) << "white inverted";
  EXPECT_EQ(RgbAt(surface.Image(), 5, 4), kBlank) << "dotted";
  EXPECT_EQ(RgbAt(surface.Image(), 3, 3), kBlank) << "nothing outside it";
  // Drawing the rectangle leaves the look's text colour set on the surface, which the two calls
  // that drew nothing did not do. Later text on the same surface would take it up.
  EXPECT_EQ(surface.TextColor(), look.colours.TextColor);
}

TEST_F(ButtonPaintTest, ALookWithoutABodyShowsItsFaceInsideItsShape) {
  PropertyBag bag;
  // 99 is none of the named styles, so no style paints a body of its own. With the caption empty
  // as well, all 360 pixels keep the fixed scheme's face colour.
  bag.WriteInt32(u"btype", 99);
  bag.WriteInt32(u"coltype", SchemeFixed);
  bag.WriteString(u"tx", QString());
  StyledButton& button = AddButton(bag, {10, 10, 30, 12});
  ShowWindow();
  EXPECT_EQ(test_support::CountOf(button.Surface(), 0xC0C0C0), 30 * 12);
}

TEST_F(ButtonPaintTest, AnUnforcedRedrawWithNothingNewTouchesNoPixel) {
  PaintableButton& button = BlankButton(20, 10);
  PaintPixel(button.SurfaceForDrawing(), 3, 3, kC1);
  // A deep copy is needed, since the later redraws paint on the very surface this image is
  // compared with.
  const QImage before = button.Surface().copy();
  // The state and caption are those of the last paint, so without force the redraw returns early
  // and the mark at 3,3 survives. The forced one below paints the face over both the mark and the
  // blank.
  button.Redraw(StateUp, false);
  EXPECT_EQ(button.Surface(), before);
  button.Redraw(StateUp, true);
  EXPECT_NE(button.Surface(), before);
}

TEST_F(ButtonPaintTest, AHoveredCustomButtonIsPaintedInItsHoverFace) {
  PropertyBag bag;
  bag.WriteInt32(u"coltype", SchemeCustom);
  bag.WriteInt32(u"btype", 99);
  bag.WriteInt32(u"bcol", 0xC0C0C0);
  bag.WriteInt32(u"bcolo", 0x80A0B0);
  bag.WriteString(u"tx", QString());
  StyledButton& button = AddButton(bag, {10, 10, 20, 10});
  ShowWindow();
  button.ShowLook(true, false, StateUp);
  // The hover face from "bcolo" covers all 20 x 10 = 200 pixels.
  EXPECT_EQ(test_support::CountOf(button.Surface(), 0x80A0B0), 200);
  // The hover face serves the paint alone. Afterwards the stored colours still belong to the
  // normal face, including the shadow, which lies 0x40 below it in each channel: 0xC0 - 0x40 =
  // 0x80.
  EXPECT_EQ(button.Fields().colours.FaceColor, 0xC0C0C0u);
  EXPECT_EQ(button.Fields().colours.ShadowColor, 0x808080u);
}

TEST_F(ButtonPaintTest, EachLookHasItsWindowShape) {
  struct Case {
    int style;
    std::int64_t pixels;
    QList<QPoint> outside;
  };
  // The counts are for 10 x 10 pixels. Losing four corners leaves 96, and losing three pixels at
  // each corner, the corner and its two neighbours, leaves 100 - 12 = 88. The etched look loses
  // just its top right and bottom left pixels, so 98 remain.
  const Case cases[] = {
      {StyleFramedBevel, 96, {{0, 0}, {9, 0}, {0, 9}, {9, 9}}},
      {StyleGradientFramed, 96, {{0, 0}, {9, 0}, {0, 9}, {9, 9}}},
      {StyleRoundedGradient, 88, {{1, 0}, {0, 1}, {8, 0}, {9, 1}, {0, 8}, {1, 9}, {9, 8}, {8, 9}}},
      {StyleRoundedSoft, 88, {{0, 0}, {1, 0}, {0, 1}, {9, 9}}},
      {StyleEtched, 98, {{9, 0}, {0, 9}}},
      {StyleClassic3D, 100, {}},
      {StyleTransparent, 100, {}},
      {99, 100, {}},
  };
  std::vector<StyledButton*> buttons;
  for (const Case& c : cases) {
    PropertyBag bag;
    bag.WriteInt32(u"btype", c.style);
    // The buttons lie on top of one another at the same place. That does no harm here, because the
    // test compares regions and masks and reads no pixel of the window.
    buttons.push_back(&AddButton(bag, {10, 10, 10, 10}));
  }
  PropertyBag bag;
  bag.WriteInt32(u"btype", StyleOval);
  StyledButton& oval = AddButton(bag, {10, 10, 40, 20});
  ShowWindow();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const StyledButton& button = *buttons[i];
    const QRegion& shape = button.Fields().layout.ButtonRegion;
    EXPECT_EQ(platform::PixelCount(shape), c.pixels) << "style " << c.style;
    // The window's mask has to equal the region in the layout, even for a full rectangle, so that
    // what is painted and what can be clicked agree.
    EXPECT_EQ(button.mask(), shape) << "style " << c.style;
    for (const QPoint& pixel : c.outside) {
      EXPECT_FALSE(shape.contains(pixel))
          << "style " << c.style << " " << pixel.x() << "," << pixel.y();
    }
    EXPECT_TRUE(shape.contains(QPoint(1, 1))) << "style " << c.style;
  }
  EXPECT_EQ(oval.Fields().layout.ButtonRegion, platform::CreateEllipticRgn(0, 0, 40, 20));
  EXPECT_FALSE(oval.mask().contains(QPoint(1, 1)));
  EXPECT_TRUE(oval.mask().contains(QPoint(20, 10)));
}

TEST_F(ButtonPaintTest, ANewStyleTakesItsShapeAtOnce) {
  StyledButton& button = AddButton(PropertyBag{}, {10, 10, 40, 20});
  ShowWindow();
  ASSERT_EQ(button.mask(), QRegion(0, 0, 40, 20));
  button.SetButtonType(StyleOval);
  // No events are processed between the write and this check, so the setter itself has to work out
  // the new region and put it on the window.
  EXPECT_EQ(button.mask(), platform::CreateEllipticRgn(0, 0, 40, 20));
  button.SetButtonType(StyleRoundedSoft);
  EXPECT_FALSE(button.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(button.mask().contains(QPoint(1, 1)));
  button.SetButtonType(StyleClassic3D);
  // Going back to a rectangular style must give the corners back, not keep the mask of the style
  // before.
  EXPECT_EQ(button.mask(), QRegion(0, 0, 40, 20));
}

TEST_F(ButtonPaintTest, TheWindowShowsThroughOutsideTheShape) {
  window_->setAutoFillBackground(true);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
  window_->setPalette(palette);
  PropertyBag bag;
  bag.WriteInt32(u"btype", StyleRoundedGradient);
  bag.WriteInt32(u"coltype", SchemeFixed);
  bag.WriteString(u"tx", QString());
  AddButton(bag, {10, 10, 20, 10});
  ShowWindow();
  const QImage shown = window_->grab().toImage();
  // The button covers 10,10 to 29,19 in the window, so these two points are its outermost corners.
  // The palette colour 0x20, 0x40, 0x60 reads as 0x604020 because red is in the low byte.
  EXPECT_EQ(RgbAt(shown, 10, 10), 0x604020u) << "a cut corner";
  EXPECT_EQ(RgbAt(shown, 29, 19), 0x604020u) << "a cut corner";
  EXPECT_NE(RgbAt(shown, 11, 11), 0x604020u) << "the button, next to the corner";
}

TEST_F(ButtonPaintTest, TheMouseDoesNotHitOutsideTheShape) {
  PropertyBag bag;
  bag.WriteInt32(u"btype", StyleRoundedGradient);
  StyledButton& button = AddButton(bag, {10, 10, 10, 10});
  ShowWindow();
  ButtonRecorder recorder(button);
  // The positions are the button's own, and 0,0 is one of the pixels the rounded shape cuts away.
  // Moves are left out of the check, so it concerns presses, releases and what follows from them.
  Press(button, Qt::LeftButton, {0, 0});
  Release(button, Qt::LeftButton, {0, 0});
  EXPECT_TRUE(recorder.EventsWithout("MouseMove").isEmpty());
  Press(button, Qt::LeftButton, {5, 5});
  Release(button, Qt::LeftButton, {5, 5});
  EXPECT_TRUE(recorder.events.contains("MouseDown(1,0,5,5)"))
      << recorder.events.join(' ').toStdString();
}

TEST_F(ButtonPaintTest, AShapeOfNoPixelsShowsNothingAndTakesNoClick) {
  window_->setAutoFillBackground(true);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
  window_->setPalette(palette);
  struct Case {
    std::int32_t style;
    QSize size;
  };
  // At these sizes the cut corners are the whole button: 2 x 2 has nothing but its four corners.
  // The etched look cuts two pixels, so it vanishes at 2 x 1, where the top right and bottom left
  // pixels are the only ones. Qt takes an empty mask for no mask at all, so such a button needs
  // more than setting its region as the mask.
  const Case cases[] = {
      {StyleFramedBevel, {1, 1}},     {StyleFramedBevel, {2, 2}},    {StyleRoundedGradient, {1, 1}},
      {StyleRoundedGradient, {2, 2}}, {StyleRoundedSoft, {1, 1}},    {StyleRoundedSoft, {2, 2}},
      {StyleGradientFramed, {1, 1}},  {StyleGradientFramed, {2, 2}}, {StyleEtched, {1, 1}},
      {StyleEtched, {2, 1}},
  };
  std::vector<StyledButton*> buttons;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    PropertyBag bag;
    bag.WriteInt32(u"btype", cases[i].style);
    bag.WriteInt32(u"coltype", SchemeFixed);
    buttons.push_back(
        &AddButton(bag, QRect(QPoint(10 + 10 * static_cast<int>(i), 10), cases[i].size)));
  }
  ShowWindow();
  const QImage shown = window_->grab().toImage();
  int parentPresses = 0;
  EventWatcher watcher(*window_, QEvent::MouseButtonPress, parentPresses);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    StyledButton& button = *buttons[i];
    SCOPED_TRACE(::testing::Message()
                 << "style " << c.style << " at " << c.size.width() << "x" << c.size.height());
    ASSERT_EQ(platform::PixelCount(button.Fields().layout.ButtonRegion), 0);
    for (int y = 0; y < c.size.height(); ++y) {
      for (int x = 0; x < c.size.width(); ++x) {
        const QPoint at = button.geometry().topLeft() + QPoint(x, y);
        EXPECT_EQ(RgbAt(shown, at.x(), at.y()), 0x604020u) << x << "," << y;
      }
    }
    ButtonRecorder recorder(button);
    const int before = parentPresses;
    const QPoint at = button.geometry().topLeft();
    // The click is sent in window coordinates, so the delivery has to choose the widget under the
    // point. Sent straight to the button, it would skip the choice that this test is about.
    QTest::mousePress(Handle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(recorder.EventsWithout("MouseMove").isEmpty())
        << recorder.events.join(' ').toStdString();
    EXPECT_EQ(parentPresses, before + 1) << "the click reaches the window under the button";
  }
}

}  // namespace
}  // namespace controls::testing
