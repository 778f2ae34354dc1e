// The shaped and flat looks, pixel by pixel: the soft rounded button, the etched button and
// its caption frame, the selection box, the see-through button and the oval.
#include <QPalette>

#include "tests/controls/button/button_style_fixture.h"
#include "tests/controls/button/look_on_surface.h"

namespace controls::testing {
namespace {

using test_support::CountOf;
using test_support::InkBox;

using ButtonShapedStylesTest = LookOnSurfaceTest;
using ButtonShapedStylesWindowTest = ButtonStyleTest;

TEST_F(ButtonShapedStylesTest, TheSoftRoundedButtonIsLightInsideADarkRoundedFrame) {
  LookOnSurface button(StyleRoundedSoft, {20, 10});
  // Each string is one row of pixels and each letter one colour, here 20 by 10. The arguments of
  // Map are pointer over, focus and state, as for Paint. The same picture must come back three
  // times, so neither the focus nor disabling the button may change a single pixel.
  const QStringList up = {
      "dddddddddddddddddddd",  //
      "ddfllllllllllllllfdd",  //
      "dfhhhhhhhhhhhhhhhfsd",  //
      "dlhhlllllllllllllfsd",  //
      "dlhllllllllllllllfsd",  //
      "dlhllllllllllllllfsd",  //
      "dlhlllllllllllllffsd",  //
      "dffffffffffffffffssd",  //
      "ddssssssssssssssssdd",  //
      "dddddddddddddddddddd",
  };
  EXPECT_EQ(button.Map(false, false, StateUp), up);
  EXPECT_EQ(button.Map(false, true, StateUp), up) << "no focus rectangle";
  button.look.enabled = false;
  EXPECT_EQ(button.Map(false, true, StateUp), up);
}

TEST_F(ButtonShapedStylesTest, ThePressedSoftRoundedButtonSinksInThreeFrames) {
  LookOnSurface button(StyleRoundedSoft, {20, 10});
  // The shadow darkened by 16 (a), 64 (b) and 32 (c).
  const std::map<std::uint32_t, char> legend = {{0x707070, 'a'}, {0x404040, 'b'}, {0x606060, 'c'}};
  // The focus is passed as true, yet the expected rows hold nothing but frames and the sunken
  // face.
  EXPECT_EQ(button.Map(false, true, StateDown, legend),
            QStringList({
                "dddddddddddddddddddd",  //
                "ddbbbbbbbbbbbbbbbsdd",  //
                "dbbccccccccccccccscd",  //
                "dbccaaaaaaaaaaaaasad",  //
                "dbcaaaaaaaaaaaaaasad",  //
                "dbcaaaaaaaaaaaaaasad",  //
                "dbcaaaaaaaaaaaaassad",  //
                "dssssssssssssssssscd",  //
                "ddcaaaaaaaaaaaaaacdd",  //
                "dddddddddddddddddddd",
            }));
}

TEST_F(ButtonShapedStylesTest, OnlyThePressedSoftCaptionSeesTheSunkenFace) {
  LookOnSurface button(StyleRoundedSoft, {60, 24}, QStringLiteral("Split"));
  button.saved.SpecialEffect = EffectEmbossed;
  // A change in saved reaches look only through Relayout, so it has to run before the paint and
  // before the layout or colours are read.
  button.Relayout();
  // The face is 0xC0 per channel, and 0xC0 + 48 is 0xF0.
  const Rgb afterwards = 0xF0F0F0;  // the face lightened by 48
  ASSERT_EQ(button.look.colours.LightFaceColor, afterwards);
  button.Paint(false, false, StateDown);
  // The embossed copies are the sunken face 0x707070 lightened and darkened by 40.
  EXPECT_GT(CountOf(button.Image(), 0x989898), 0);
  EXPECT_GT(CountOf(button.Image(), 0x484848), 0);
  EXPECT_EQ(CountOf(button.Image(), 0xC8C8C8), 0) << "no copy shaded from the light face";
  EXPECT_GT(CountOf(button.Image(), kLight), 0) << "the pressed text is light";
  // The sunken face serves the caption only during the paint. Afterwards the stored light face has
  // to be the one from before.
  EXPECT_EQ(button.look.colours.LightFaceColor, afterwards);
}

TEST_F(ButtonShapedStylesTest, TheEtchedButtonHasCrossedLightAndDarkFrames) {
  LookOnSurface button(StyleEtched, {10, 8});
  // The face lightened by 12 (e), the shadow darkened by 26 (k) and lightened by 26 (m) and by
  // 16 (n).
  const std::map<std::uint32_t, char> legend = {
      {0xCCCCCC, 'e'}, {0x666666, 'k'}, {0x9A9A9A, 'm'}, {0x909090, 'n'}};
  // Two frames of 9 by 7 pixels lie one pixel apart diagonally. The dark one covers columns 0 to 8
  // and rows 0 to 6, the light one columns 1 to 9 and rows 1 to 7. They cross at (8, 1) and (1,
  // 6), the two m pixels, while the corners (9, 0) and (0, 7) belong to neither and keep the face.
  EXPECT_EQ(button.Map(false, false, StateUp, legend),
            QStringList({"kkkkkkkkkf", "khhhhhhhmh", "kheeeeeekh", "kheeeeeekh", "kheeeeeekh",
                         "kheeeeeekh", "kmkkkkkkkh", "fhhhhhhhhh"}));
  // When pressed, the fill covers the light lines inside the dark frame. Only the light right
  // column and bottom row remain, and the crossings disappear with the rest.
  EXPECT_EQ(button.Map(false, false, StateDown, legend),
            QStringList({"kkkkkkkkkf", "knnnnnnnkh", "knnnnnnnkh", "knnnnnnnkh", "knnnnnnnkh",
                         "knnnnnnnkh", "kkkkkkkkkh", "fhhhhhhhhh"}));
  button.look.enabled = false;
  // Disabled, a single shadow frame runs along the very edge, and having the focus adds nothing to
  // it.
  EXPECT_EQ(button.Map(false, true, StateUp, legend),
            QStringList({"ssssssssss", "sffffffffs", "sffffffffs", "sffffffffs", "sffffffffs",
                         "sffffffffs", "sffffffffs", "ssssssssss"}));
}

TEST_F(ButtonShapedStylesTest, TheEtchedFocusFrameFollowsTheMeasuredCaption) {
  constexpr Rgb kFrame = 0xCC9999;
  LookOnSurface button(StyleEtched, {90, 40}, QStringLiteral("Split"));
  const ButtonPlaces& layout = button.look.layout;
  // The frame stands 2 pixels out at the left and right and 1 pixel out at the top and bottom,
  // hence 4 more in width and 2 more in height. The size comes from the measured caption, not from
  // the right and bottom edges of CaptionRect.
  const QRect around(layout.CaptionRect.left - 2, layout.CaptionRect.top - 1,
                     layout.CaptionWidth + 4, layout.CaptionHeight + 2);
  // If the caption measured nearly as wide as the 90-pixel button, the test could not tell which
  // of the two the frame follows.
  ASSERT_LT(around.width(), 60) << "the caption, not the button";
  for (const std::uint8_t state : {StateUp, StateDown}) {
    button.Paint(false, true, state);
    EXPECT_EQ(InkBox(button.Image(), kFrame), around) << int{state};
    // The bounding box alone would also accept a filled box or a broken line. A closed outline one
    // pixel wide has 2 * (w + h) - 4 pixels, as each corner belongs to two sides: 10 by 6 would
    // give 28.
    EXPECT_EQ(CountOf(button.Image(), kFrame), 2 * (around.width() + around.height()) - 4);
    EXPECT_EQ(CountOf(button.Image(), kFocusDot), 0) << "never the focus rectangle";
  }
  button.Paint(false, false, StateUp);
  EXPECT_EQ(CountOf(button.Image(), kFrame), 0) << "without the focus";
  button.look.showFocusRect = false;
  button.Paint(false, true, StateUp);
  EXPECT_EQ(CountOf(button.Image(), kFrame), 0) << "without ShowFocusRect";
}

TEST_F(ButtonShapedStylesTest, ThePressedEtchedCaptionIsPlainTextInPlace) {
  LookOnSurface button(StyleEtched, {90, 40}, QStringLiteral("Split"));
  button.saved.SpecialEffect = EffectEmbossed;
  button.Relayout();
  // The face is 0xC0 and 40 is 0x28, which gives 0xE8 and 0x98.
  const Rgb copies[] = {0xE8E8E8, 0x989898};  // the face lightened and darkened by 40
  button.Paint(true, false, StateUp);
  // The search area leaves out 2 pixels on each side of the 90 by 40 button, so the frames at the
  // edge are not taken for text.
  const QRect text = InkBox(button.Image(), kDarkShadow, QRect(2, 2, 86, 36));
  ASSERT_FALSE(text.isEmpty());
  // The copies must be there while hovered. Otherwise their absence after the press would mean
  // nothing.
  for (const Rgb copy : copies) ASSERT_GT(CountOf(button.Image(), copy), 0);
  ASSERT_EQ(button.look.lastCaptionMode, CaptionHover);

  // The pointer stays over the button, so only the state changes between the two paints. The text
  // has to keep the same box, and the recorded caption mode has to remain the one the hover paint
  // left.
  button.Paint(true, false, StateDown);
  EXPECT_EQ(InkBox(button.Image(), kDarkShadow, QRect(2, 2, 86, 36)), text) << "not moved";
  for (const Rgb copy : copies) EXPECT_EQ(CountOf(button.Image(), copy), 0) << copy;
  EXPECT_EQ(button.look.lastCaptionMode, CaptionHover) << "the caption state stays";
}

TEST_F(ButtonShapedStylesTest, TheSelectionBoxShowsWhileThePointerIsOver) {
  const Rgb systemSelection = 0xC56A31;  // the fixed palette's highlight
  // Under the custom scheme the colours derive from the face 0xC0A080: the frame is 128 less per
  // channel (0x402000) and the pressed box 32 less (0xA08060). Under the fixed scheme the pressed
  // box 0xBF8080 lies half-way from 0x800000 to white.
  const struct {
    std::int32_t scheme;
    Rgb face, selection, selectionFace, pressedBox;
  } cases[] = {
      {SchemeSystem, 0xD8E9EC, systemSelection, BlendWithWhite(systemSelection, 176),
       BlendWithWhite(systemSelection, 128)},
      {SchemeCustom, 0xC0A080, 0x402000, 0xC0A080, 0xA08060},
      {SchemeFixed, kFace, 0x800000, 0xD1ADAD, 0xBF8080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    LookOnSurface button(StyleSelectionHover, {20, 10}, {}, c.scheme);
    button.saved.BackColor = 0xC0A080;
    // The hover colour equals the back colour, so the pointer brings no second face into the
    // counts. Both are set for each scheme, but only the custom one is expected to use them.
    button.saved.BackOver = 0xC0A080;
    button.Relayout();
    ASSERT_EQ(button.look.colours.FaceColor, c.face);

    button.Paint(false, false, StateUp);
    EXPECT_EQ(CountOf(button.Image(), c.face), 200) << "flat without the pointer";
    button.Paint(true, false, StateUp);
    EXPECT_EQ(button.At(0, 0), c.selection);
    EXPECT_EQ(button.At(19, 9), c.selection);
    EXPECT_EQ(button.At(1, 1), c.selectionFace) << "the pale box";
    // The box fills what a one-pixel frame leaves of 20 by 10, which is 18 by 8. Under the custom
    // scheme it has the colour of the face itself, so the frame is what sets the hovered button
    // apart.
    EXPECT_EQ(CountOf(button.Image(), c.selectionFace), 18 * 8);
    button.Paint(true, false, StateDown);
    EXPECT_EQ(button.At(10, 5), c.pressedBox);
    EXPECT_EQ(button.At(0, 0), c.selection);
    // Pressed without the pointer, the button gets the frame but not the tinted box.
    button.Paint(false, false, StateDown);
    EXPECT_EQ(button.At(10, 5), c.face) << "pressed by key: the face inside the frame";
    EXPECT_EQ(button.At(0, 9), c.selection);
    button.look.enabled = false;
    button.Paint(true, true, StateUp);
    EXPECT_EQ(CountOf(button.Image(), c.face), 200) << "disabled: no box, no frame";
  }
}

TEST_F(ButtonShapedStylesWindowTest, TheSeeThroughButtonShowsTheBackgroundItCaptured) {
  // A Qt widget fills itself with its palette's window colour only when this is on, and that
  // colour is what the button is meant to pick up.
  window_->setAutoFillBackground(true);
  const auto paintWindow = [this](QColor colour) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, colour);
    window_->setPalette(palette);
  };
  // The window colour has to be set before the button is made, because the copy is taken from what
  // lies behind it. QColor takes red first while Rgb keeps red in the lowest byte, so 0x20, 0x40,
  // 0x60 reads back as 0x604020.
  paintWindow(QColor(0x20, 0x40, 0x60));
  PaintableButton& button = StyleButton(StyleTransparent, {40, 20}, QStringLiteral("Split"));
  button.ShowLook(false, false, StateUp);
  EXPECT_EQ(At(button, 1, 1), 0x604020u);
  EXPECT_GT(CountOf(button.Surface(), kDarkShadow), 0) << "the caption on top";

  paintWindow(QColor(0x60, 0x40, 0x20));
  button.ShowLook(false, false, StateDown);
  EXPECT_EQ(At(button, 1, 1), 0x604020u) << "the copy stays until the next capture";
  // Setting the type it already has is enough to make the button capture again, so the new window
  // colour appears at last. Disabling it afterwards keeps showing that copy.
  button.SetButtonType(StyleTransparent);
  EXPECT_EQ(At(button, 1, 1), 0x204060u);
  button.SetEnabled(false);
  EXPECT_EQ(At(button, 1, 1), 0x204060u);

  // This button is first shown in another style, so it holds no copy when it becomes see-through.
  // It has no caption either, so the count can ask for all 800 pixels to be face.
  PaintableButton& later = StyleButton(StyleClassic3D, {40, 20});
  later.SetButtonType(StyleTransparent);
  ASSERT_FALSE(later.Fields().BackgroundDC) << "not see-through when first shown";
  later.ShowLook(false, false, StateUp);
  EXPECT_EQ(CountOf(later.Surface(), kFace), 40 * 20) << "no copy: the face stays";
}

TEST_F(ButtonShapedStylesTest, TheOvalShowsItsOutlineOnlyWhileHoveredOrPressed) {
  LookOnSurface button(StyleOval, {40, 20});
  button.Paint(false, true, StateUp);
  // An outline in the colour of the face cannot be told from the face, so the whole surface counts
  // as face even with the focus.
  EXPECT_EQ(CountOf(button.Image(), kFace), 40 * 20) << "a face-coloured outline";
  button.Paint(true, false, StateUp);
  // On a 40 by 20 button (20, 0) is the top of the ellipse, (20, 10) its middle, and (0, 0) a
  // corner the curve never reaches.
  EXPECT_EQ(button.At(20, 0), kShadow);
  EXPECT_EQ(button.At(20, 10), kFace);
  EXPECT_EQ(button.At(0, 0), kFace) << "outside the ellipse";
  button.Paint(false, false, StateDown);
  EXPECT_EQ(button.At(20, 0), kDarkShadow);
  EXPECT_EQ(button.At(20, 10), 0xA0A0A0u) << "the face darkened by 32";
  button.look.enabled = false;
  button.Paint(true, true, StateUp);
  EXPECT_EQ(CountOf(button.Image(), kFace), 40 * 20) << "disabled: no ellipse";
}

TEST_F(ButtonShapedStylesWindowTest, TheOvalsShapeAndPaintAreOneEvenEllipseUnderACentredPen) {
  // Odd and even sizes, wide and square and tiny, hovered and pressed: the shown pixels are what
  // is painted, the two halves match, and the 2-px pen is centred on the curve, so the shape cuts
  // its outer half away and one pixel of it shows at each end of the axes.
  constexpr Rgb kPressedFace = 0xA0A0A0;
  const struct {
    bool over;
    std::uint8_t state;
    Rgb pen;
    Rgb fill;
  } looks[] = {{true, StateUp, kShadow, kFace}, {false, StateDown, kDarkShadow, kPressedFace}};
  const QSize sizes[] = {{30, 16}, {81, 41}, {60, 60}, {7, 5}, {60, 30}, {61, 31}, {20, 20}};
  for (const QSize size : sizes) {
    const int w = size.width();
    const int h = size.height();
    // In doubled units from the centre, a pixel is filled when its centre lies strictly inside
    // the pen's inner edge, the ellipse with both axes 2 pixels shorter.
    const auto filled = [&](int x, int y) {
      const long long u = 2 * x + 1 - w;
      const long long v = 2 * y + 1 - h;
      const long long a2 = (w - 2LL) * (w - 2LL);
      const long long b2 = (h - 2LL) * (h - 2LL);
      return u * u * b2 + v * v * a2 < a2 * b2;
    };
    for (const auto& look : looks) {
      SCOPED_TRACE(::testing::Message() << w << "x" << h << (look.over ? " hovered" : " down"));
      PaintableButton& button = StyleButton(StyleOval, size);
      button.ShowLook(look.over, false, look.state);
      const QRegion shape = button.mask();
      // The mask on the widget and the region kept in the layout must be the same shape, because
      // the pixel checks below use the mask for both.
      ASSERT_EQ(shape, button.Fields().layout.ButtonRegion);
      EXPECT_EQ(shape.boundingRect(), QRect(QPoint(0, 0), size)) << "it touches all four sides";
      const auto inside = [&](int x, int y) { return shape.contains(QPoint(x, y)); };
      int wrong = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const bool in = inside(x, y);
          EXPECT_EQ(in, inside(w - 1 - x, y)) << x << "," << y << " left-right";
          EXPECT_EQ(in, inside(x, h - 1 - y)) << x << "," << y << " top-bottom";
          // The surface is a full rectangle, so pixels outside the shape exist too and must have
          // kept the face. Inside it, whatever is not filled has to be pen, which leaves no room
          // for gaps between the two.
          const Rgb wanted = !in ? kFace : filled(x, y) ? look.fill : look.pen;
          // Each mismatch is counted but only the first five are printed, so one shifted curve
          // does not flood the log. The total is checked after the loops.
          if (At(button, x, y) != wanted && ++wrong <= 5) {
            ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << At(button, x, y)
                          << ", not " << wanted;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
      // The ends of the axes, where the pen's inner half is one pixel wide.
      for (const int y : {(h - 1) / 2, h / 2}) {
        EXPECT_EQ(At(button, 0, y), look.pen) << "left end, row " << y;
        EXPECT_EQ(At(button, 1, y), look.fill) << "left end, row " << y;
        EXPECT_EQ(At(button, w - 1, y), look.pen) << "right end, row " << y;
        EXPECT_EQ(At(button, w - 2, y), look.fill) << "right end, row " << y;
      }
      for (const int x : {(w - 1) / 2, w / 2}) {
        EXPECT_EQ(At(button, x, 0), look.pen) << "top end, column " << x;
        EXPECT_EQ(At(button, x, 1), look.fill) << "top end, column " << x;
        EXPECT_EQ(At(button, x, h - 1), look.pen) << "bottom end, column " << x;
        EXPECT_EQ(At(button, x, h - 2), look.fill) << "bottom end, column " << x;
      }
      // Seven sizes in two looks make fourteen buttons, and each one is removed before the next is
      // created.
      delete &button;
    }
  }
}

TEST_F(ButtonShapedStylesTest, TheHoveredOvalAt30By16ShowsOnlyThePensInnerHalf) {
  LookOnSurface button(StyleOval, {30, 16});
  button.Paint(true, false, StateUp);
  // Eight of the sixteen rows are enough, as the test above already requires the halves to match.
  // A dot stands for both the fill and the outside, since a hovered oval is filled with the plain
  // face. The first row has its ten pen pixels in columns 10 to 19, centred in 30.
  const QStringList top = button.MapNow({{kShadow, '#'}, {kFace, '.'}}).mid(0, 8);
  EXPECT_EQ(top, QStringList({"..........##########..........", "......####..........####......",
                              "....##..................##....", "...#......................#...",
                              "..#........................#..", ".#..........................#.",
                              "#............................#", "#............................#"}));
}

}  // namespace
}  // namespace controls::testing
