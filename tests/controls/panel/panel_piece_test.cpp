// A frame piece on its own: its place in twips and on screen, and the sizes it refuses.
#include "controls/panel/panel_piece.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "system/error.h"
#include "tests/support/caught_error.h"

namespace controls {
namespace {

TEST(PanelPieces, RefuseANegativeSizeAndKeepTheirLastOne) {
  QWidget panel;
  ImagePiece piece(QStringLiteral("Image10"), &panel, true);
  piece.SetTwips(60, 300, 4560, 2100);
  EXPECT_EQ(test_support::CaughtError([&] { piece.SetHeight(-15); }).number(),
            platform::errors::kInvalidPropertyValue);
  EXPECT_EQ(test_support::CaughtError([&] { piece.SetWidth(-1); }).number(),
            platform::errors::kInvalidPropertyValue);
  EXPECT_EQ(piece.geometry(), QRect(4, 20, 304, 140));
  piece.SetLeft(-30);
  EXPECT_EQ(piece.geometry().left(), -2);

  // A caption centred on an odd number of pixels sits on a half pixel; it goes to the even one.
  piece.SetLeft(1882.5);  // 125.5 pixels
  EXPECT_EQ(piece.Left(), 1882.5);
  EXPECT_EQ(piece.geometry().left(), 126);
  piece.SetLeft(1867.5);  // 124.5 pixels
  EXPECT_EQ(piece.geometry().left(), 124);
}

// The frame's pictures in the sizes the frame is laid out for.
TEST(PanelPieces, TheFramePicturesHaveTheirPiecesSizes) {
  struct Size {
    const char* piece;
    int width;
    int height;
  };
  const std::vector<Size> sizes = {
      {"Image1", 4, 20}, {"Image2", 4, 43},  {"Image3", 4, 7},
      {"Image4", 23, 8}, {"Image5", 22, 8},  {"Image6", 4, 3},
      {"Image7", 7, 8},  {"Image8", 12, 20}, {"Image9", 21, 20},
  };
  for (const Size& size : sizes) {
    SCOPED_TRACE(size.piece);
    const platform::PictureRef picture =
        platform::LoadPicture(QStringLiteral(":/panel/%1.xpm").arg(size.piece));
    EXPECT_EQ(picture->kind, platform::PictureKind::kBitmap);
    EXPECT_EQ(picture->image.size(), QSize(size.width, size.height));
    int seeThrough = 0;  // a frame picture covers all it lies on
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) seeThrough += qAlpha(picture->image.pixel(x, y)) != 255;
    }
    EXPECT_EQ(seeThrough, 0);
  }
}

TEST(PanelPieces, AnUnstretchedPieceTakesItsPicturesSizeAndAStretchedOneKeepsItsOwn) {
  QWidget panel;
  const platform::PictureRef closeBox = platform::LoadPicture(QStringLiteral(":/panel/Image9.xpm"));
  ImagePiece natural(QStringLiteral("Image9"), &panel, false);
  natural.SetTwips(4440, 0, 60, 60);
  natural.SetPicture(closeBox);
  EXPECT_EQ(natural.Width(), 315);
  EXPECT_EQ(natural.Height(), 300);

  ImagePiece stretched(QStringLiteral("Image10"), &panel, true);
  stretched.SetTwips(60, 300, 4560, 2100);
  stretched.SetPicture(closeBox);
  EXPECT_EQ(stretched.Width(), 4560);
  EXPECT_EQ(stretched.Height(), 2100);
  EXPECT_EQ(stretched.Picture(), closeBox);
}

}  // namespace
}  // namespace controls
