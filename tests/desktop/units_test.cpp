#include "desktop/units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PixelCase {
  double twips;
  int pixels;
};

// Halves of a pixel go to the even neighbour, on both sides of zero.
TEST(TwipsToPixels, RoundsToTheNearestPixelAndHalvesToEven) {
  const PixelCase cases[] = {{0, 0},      {7, 0},      {8, 1},     {7.5, 0},     {22.5, 2},
                             {37.5, 2},   {52.5, 4},   {-7.5, 0},  {-22.5, -2},  {15, 1},
                             {6855, 457}, {4815, 321}, {-120, -8}, {7.4999f, 0}, {7.5001f, 1}};
  for (const PixelCase& c : cases) {
    EXPECT_EQ(platform::TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
  }
}

// Design data holds whole twips, which never fall on a half pixel, so rounding halves away from
// zero would place every control on the same pixel.
TEST(TwipsToPixels, WholeTwipsLandWhereRoundingHalvesAwayFromZeroPutsThem) {
  for (int twips = -30000; twips <= 30000; ++twips) {
    ASSERT_EQ(platform::TwipsToPixels(twips), std::lround(twips / 15.0)) << twips << " twips";
  }
}

TEST(PixelsToTwips, IsFifteenTwipsAPixelAndComesBackWhole) {
  for (const int pixels : {-3, 0, 1, 312, 456}) {
    EXPECT_EQ(platform::PixelsToTwips(pixels), pixels * 15.0);
    EXPECT_EQ(platform::TwipsToPixels(platform::PixelsToTwips(pixels)), pixels);
  }
}

}  // namespace
