// The layout worked out from its inputs alone, with a caption measure of fixed size, so the
// arithmetic is checked on every machine whatever its fonts.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <initializer_list>

#include "controls/button/button_layout.h"
#include "controls/button/button_values.h"

namespace controls {
namespace {

using platform::Rect;

// Every caption is 30 pixels wide and 10 high, from wherever the area starts.
Rect ThirtyByTen(const QString&, Rect area) {
  return Rect{area.left, area.top, area.left + 30, area.top + 10};
}

PictureRef SquarePicture(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  return platform::Picture::FromImage(platform::PictureKind::kBitmap, image);
}

TEST(ButtonLayoutFunctions, TheCaptionIsCentredBesideThePictureAndThePictureFollowsIt) {
  SavedProperties saved;
  saved.Caption = QStringLiteral("Go");
  saved.PictureNormal = SquarePicture(12);
  const ButtonLayout sized =
      WithPictureSize(WithWindowSize(ButtonLayout{}, StyleClassic3D, QSize(80, 24)), QSize(12, 12));
  struct Case {
    int position;
    Rect caption;
    QPoint picture;
  };
  const Case cases[] = {
      {PositionLeft, {31, 7, 61, 17}, {15, 6}},
      {PositionRight, {17, 7, 47, 17}, {51, 6}},
      {PositionTop, {25, 13, 55, 23}, {34, -1}},
      // Less than nothing left below: the halved offset rounds toward zero.
      {PositionBottom, {25, 0, 55, 10}, {34, 12}},
      {PositionBehind, {25, 7, 55, 17}, {34, 6}},
  };
  for (const Case& c : cases) {
    saved.PicturePosition = c.position;
    const ButtonLayout layout = CaptionLayoutOf(sized, saved, ThirtyByTen);
    const Rect& r = c.caption;
    EXPECT_EQ(layout.CaptionRect, r) << "position " << c.position;
    EXPECT_EQ(layout.PressedCaptionRect, (Rect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1}))
        << "position " << c.position;
    EXPECT_EQ(QPoint(layout.PictureX, layout.PictureY), c.picture) << "position " << c.position;
    EXPECT_EQ(QSize(layout.CaptionWidth, layout.CaptionHeight), QSize(30, 10));
  }
}

TEST(ButtonLayoutFunctions, TheFocusRectangleIsInsetByStyle) {
  const struct {
    std::initializer_list<std::int32_t> styles;
    Rect focus;
  } groups[] = {
      {{StyleFramedBevel, StyleClassic3D, StyleRoundedGradient, StyleRoundedSoft, StyleEtched,
        StyleThickBevel},
       {4, 4, 76, 20}},
      {{StyleThinBevel, StyleHoverThinBevel, StyleSelectionHover, StyleFaceOnly, StyleTransparent,
        StyleHover3D, StyleOval},
       {3, 3, 77, 21}},
      // Five in, then a pixel lower and further right.
      {{StyleGradientFramed}, {6, 6, 76, 20}},
  };
  for (const auto& group : groups) {
    for (const std::int32_t type : group.styles) {
      const ButtonLayout layout = WithWindowSize(ButtonLayout{}, type, QSize(80, 24));
      EXPECT_EQ(QSize(layout.ClientWidth, layout.ClientHeight), QSize(80, 24));
      EXPECT_EQ(layout.FocusRect, group.focus) << "style " << type;
    }
  }
}

}  // namespace
}  // namespace controls
