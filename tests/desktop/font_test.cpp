/*
 * Checks the conversion between Font, which holds its size in points, and QFont, both ways:
 * ToQFont sets a whole number of pixels, and FromQFont works out points from whichever size the
 * face carries.
 */
#include "desktop/font.h"

#include <gtest/gtest.h>

namespace {

using platform::Font;

TEST(Font, RoundTripsThroughQtAtNinetySixDotsPerInch) {
  Font font;
  font.name = QStringLiteral("宋体");
  font.size = 9.75;
  font.bold = true;
  font.charset = Font::kGb2312Charset;

  const QFont face = font.ToQFont();
  EXPECT_EQ(face.family(), QStringLiteral("宋体"));
  // At 96 dots per inch, 9.75 points are 9.75 * 96 / 72 = 13 pixels, and 13 * 72 / 96 gives 9.75
  // back.
  EXPECT_EQ(face.pixelSize(), 13);
  EXPECT_TRUE(face.bold());
  EXPECT_FALSE(face.italic());
  EXPECT_FALSE(face.underline());

  // A face sized in pixels has no point size: the size comes back from the pixels.
  const platform::FontRef back = Font::FromQFont(face);
  EXPECT_EQ(back->name, QStringLiteral("宋体"));
  EXPECT_DOUBLE_EQ(back->size, 9.75);
  EXPECT_TRUE(back->bold);
  EXPECT_FALSE(back->italic);
  EXPECT_FALSE(back->underline);
  // QFont has no charset to carry, so the one set above is lost on the way.
  EXPECT_EQ(back->charset, Font::kDefaultCharset);
}

TEST(Font, PixelSizesRoundToTheNearestAndNeverVanish) {
  const struct {
    double points;
    int pixels;
  } cases[] = {{8.25, 11}, {12, 16}, {7.9, 11}, {0.1, 1}, {0, 1}};
  // 7.9 points are 10.53 pixels and round to 11; 0.1 would round to 0 and is raised to 1.
  for (const auto& c : cases) {
    Font font;
    font.size = c.points;
    EXPECT_EQ(font.ToQFont().pixelSize(), c.pixels) << c.points << " pt";
  }
}

TEST(Font, FromQFontTakesPointSizeAndAttributes) {
  QFont face(QStringLiteral("Liberation Serif"));
  face.setPointSizeF(14.5);
  face.setItalic(true);
  face.setUnderline(true);
  const platform::FontRef font = Font::FromQFont(face);
  EXPECT_EQ(font->name, QStringLiteral("Liberation Serif"));
  EXPECT_DOUBLE_EQ(font->size, 14.5);
  EXPECT_FALSE(font->bold);
  EXPECT_TRUE(font->italic);
  EXPECT_TRUE(font->underline);
  EXPECT_NE(Font::FromQFont(face), font);  // a new object every time
}

}  // namespace
