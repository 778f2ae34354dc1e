// Which pixels each drawing operation touches, and the shapes of regions.
#include "desktop/drawing_surface.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "desktop/qt_colour.h"
#include "desktop/region.h"
#include "tests/support/caught_error.h"
#include "tests/support/pixel_map.h"

namespace platform {
namespace {

using test_support::PixelMap;

// Draws small shapes on a DrawingSurface and compares the resulting pixels with hand-written
// character maps or with an image computed from geometry. A test fills a surface with one colour,
// calls the operation, and reads the result back through Image or GetPixel; MapOf turns the image
// into rows of characters, so a failure prints as a picture. Rectangles are half-open: left and
// top are painted, right and bottom are not. The ellipse tests build their expected image from
// CreateEllipticRgn, and the Region tests check that function's symmetry, bounds and size on their
// own.
constexpr Rgb kBlank = 0xFFFFFF;
constexpr Rgb kInk = 0x0000FF;
constexpr Rgb kOther = 0x00FF00;
// The colours must differ from each other, since the map gives each one its own character.
const std::map<std::uint32_t, char> kLegend = {{kBlank, '.'}, {kInk, '#'}, {kOther, 'o'}};

QStringList MapOf(const DrawingSurface& surface) { return PixelMap(surface.Image(), kLegend); }

TEST(DrawingSurface, RectanglesLeaveOutTheirRightColumnAndBottomRow) {
  struct Case {
    const char* name;
    Rect rect;
    bool frame;
    QStringList expected;
  };
  // A rectangle is painted from left to right - 1 and from top to bottom - 1, so {1, 1, 4, 3}
  // covers columns 1 to 3 and rows 1 to 2. Clipping must not move a frame's edges: {3, 2, 9, 9}
  // has its right column at 8 and its bottom row at 8, both off the 5 × 4 surface, so just the
  // left and top edges show. A width of zero or less paints nothing.
  const Case cases[] = {
      {"fill", {1, 1, 4, 3}, false, {".....", ".###.", ".###.", "....."}},
      {"frame", {0, 0, 5, 3}, true, {"#####", "#...#", "#####", "....."}},
      {"clipped fill", {-2, -2, 2, 2}, false, {"##...", "##...", ".....", "....."}},
      {"clipped frame", {3, 2, 9, 9}, true, {".....", ".....", "...##", "...#."}},
      {"no width", {2, 1, 2, 3}, false, {".....", ".....", ".....", "....."}},
      {"negative width", {3, 1, 1, 3}, true, {".....", ".....", ".....", "....."}},
      {"one pixel frame", {2, 1, 3, 2}, true, {".....", "..#..", ".....", "....."}},
  };
  for (const Case& c : cases) {
    DrawingSurface surface(QSize(5, 4), kBlank);
    if (c.frame) {
      surface.FrameRect(c.rect, kInk);
    } else {
      surface.FillRect(c.rect, kInk);
    }
    EXPECT_EQ(MapOf(surface), c.expected) << c.name;
  }
}

TEST(DrawingSurface, LinesLeaveOutTheirEndPointAndMoveTheCurrentPosition) {
  struct Case {
    const char* name;
    QPoint from, to;
    QStringList expected;
  };
  // The end point is left out whichever way the line runs: from 4 to 1 it paints 4, 3 and 2. The
  // shallow line to (5, 2) rounds y = 2x / 5 to the nearest row, giving 0, 0, 1, 1, 2 for x = 0 to
  // 4. Lines that start or end off the surface keep the pixels they would have had on a larger
  // one.
  const Case cases[] = {
      {"across", {0, 1}, {5, 1}, {".....", "#####", ".....", "....."}},
      {"backwards", {4, 2}, {1, 2}, {".....", ".....", "..###", "....."}},
      {"down", {2, 0}, {2, 3}, {"..#..", "..#..", "..#..", "....."}},
      {"a point", {2, 2}, {2, 2}, {".....", ".....", ".....", "....."}},
      {"diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#."}},
      {"shallow", {0, 0}, {5, 2}, {"##...", "..##.", "....#", "....."}},
      {"off the surface", {-3, 3}, {8, 3}, {".....", ".....", ".....", "#####"}},
      {"back from beyond", {8, 1}, {-3, 1}, {".....", "#####", ".....", "....."}},
      {"up", {1, 3}, {1, 0}, {".....", ".#...", ".#...", ".#..."}},
      {"up from below", {4, 9}, {4, -1}, {"....#", "....#", "....#", "....#"}},
      {"diagonal from outside", {-2, -2}, {3, 3}, {"#....", ".#...", "..#..", "....."}},
  };
  for (const Case& c : cases) {
    DrawingSurface surface(QSize(5, 4), kBlank);
    surface.MoveToEx(c.from.x(), c.from.y());
    surface.LineTo(c.to.x(), c.to.y(), kInk);
    EXPECT_EQ(MapOf(surface), c.expected) << c.name;
  }
  // The next line starts where the last ended, and only the last end point is left out.
  DrawingSurface surface(QSize(4, 3), kBlank);
  // The first line paints (0, 2) and (0, 1) and leaves out (0, 0); the second starts there, so the
  // corner takes the second colour.
  surface.MoveToEx(0, 2);
  surface.LineTo(0, 0, kInk);
  surface.LineTo(3, 0, kOther);
  EXPECT_EQ(MapOf(surface), QStringList({"ooo.", "#...", "#..."}));
}

TEST(DrawingSurface, PixelsOutsideTheSurfaceAreIgnored) {
  DrawingSurface surface(QSize(3, 2), kBlank);
  surface.SetPixelV(2, 1, kInk);
  surface.SetPixelV(3, 0, kInk);
  surface.SetPixelV(-1, 0, kInk);
  surface.SetPixelV(0, 2, kInk);
  EXPECT_EQ(MapOf(surface), QStringList({"...", "..#"}));
  EXPECT_EQ(surface.GetPixel(2, 1), kInk);
  // Reading outside gives 0, which cannot be mistaken for a pixel here because neither colour on
  // the surface is 0.
  EXPECT_EQ(surface.GetPixel(5, 5), 0u);
}

TEST(DrawingSurface, TheFocusRectangleIsADottedInversionThatASecondCallRemoves) {
  DrawingSurface surface(QSize(6, 5), kInk);
  surface.FillRect({3, 0, 6, 5}, kOther);
  // A deep copy, so the later drawing cannot change the picture it is compared with.
  const QImage before = surface.Image().copy();
  surface.DrawFocusRect({0, 0, 6, 5});
  // Every other pixel of the ring, inverted from what lay there.
  const std::map<std::uint32_t, char> legend = {
      {kInk, '#'}, {kOther, 'o'}, {kInk ^ 0xFFFFFF, 'I'}, {kOther ^ 0xFFFFFF, 'O'}};
  // The inverted pixels are those of the ring whose x + y is even: (0, 0), (2, 0) and (4, 0) in
  // the top row, and (5, 1) and (5, 3) on the right side.
  EXPECT_EQ(PixelMap(surface.Image(), legend),
            QStringList({"I#IoOo", "###ooO", "I##ooo", "###ooO", "I#IoOo"}));
  surface.DrawFocusRect({0, 0, 6, 5});
  EXPECT_EQ(surface.Image(), before);
}

TEST(DrawingSurface, BlockCopiesAreClippedToBothSurfaces) {
  DrawingSurface source(QSize(3, 3), kInk);
  source.SetPixelV(0, 0, kOther);
  DrawingSurface surface(QSize(5, 4), kBlank);
  // Columns 3 to 5 and rows 2 to 4 are asked for, but the surface ends at column 4 and row 3, so a
  // 2 × 2 corner of the source lands.
  surface.BitBlt(3, 2, 3, 3, source, 0, 0);
  EXPECT_EQ(MapOf(surface), QStringList({".....", ".....", "...o#", "...##"}));
  DrawingSurface other(QSize(5, 4), kBlank);
  other.BitBlt(-1, 0, 3, 3, source, 0, 1);  // only what both hold is copied
  EXPECT_EQ(MapOf(other), QStringList({"##...", "##...", ".....", "....."}));
}

TEST(DrawingSurface, AnEllipseStaysInsideItsRectangleAndFillsItsMiddle) {
  DrawingSurface surface(QSize(20, 12), kBlank);
  surface.Ellipse({2, 1, 18, 11}, kInk, 2, kOther);
  const QImage& image = surface.Image();
  // QRect built from two points includes both, so the last ink pixel is (17, 10) for a rectangle
  // ending at 18 and 11.
  EXPECT_EQ(test_support::InkBox(image, kInk), QRect(QPoint(2, 1), QPoint(17, 10)));
  EXPECT_EQ(test_support::RgbAt(image, 10, 6), kOther);
  EXPECT_EQ(test_support::RgbAt(image, 2, 1), kBlank) << "the corners are outside it";
  EXPECT_EQ(test_support::RgbAt(image, 17, 10), kBlank);
}

TEST(DrawingSurface, AnEllipsePaintsTheEllipticShapeUnderAPenCentredOnItsCurve) {
  // Worked out pixel by pixel from the geometry: a pixel of the elliptic shape is filled when its
  // centre lies strictly inside the pen's inner edge, the ellipse with both axes a pen width
  // shorter; the shape cuts the pen's outer half away.
  const auto expected = [](QSize size, const Rect& bounds, int penWidth) {
    const QRegion shape = CreateEllipticRgn(bounds.left, bounds.top, bounds.right, bounds.bottom);
    const long long w = bounds.right - bounds.left;
    const long long h = bounds.bottom - bounds.top;
    // These are the squared axes of the pen's inner edge, kept at full length to match the doubled
    // offsets below: 40 × 20 with a pen of 2 gives 38² = 1444 and 18² = 324.
    const long long a2 = (w - penWidth) * (w - penWidth);
    const long long b2 = (h - penWidth) * (h - penWidth);
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQRgb(kBlank));
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        if (!shape.contains(QPoint(x, y))) continue;
        // Twice the distance from the ellipse's centre to the pixel's centre, which stays a whole
        // number for odd and even sizes. With a width of 40, columns 0 and 39 give -39 and 39.
        const long long u = 2 * (x - bounds.left) + 1 - w;
        const long long v = 2 * (y - bounds.top) + 1 - h;
        // The ellipse equation multiplied out to avoid division. In row 9 of the 40 × 20 case v is
        // -1: column 0 gives 39² · 324 + 1444 = 494248, above 1444 · 324 = 467856, so it is
        // outline; column 1 gives 445000 and is filled. Without a pen the whole shape is filled,
        // even pixels whose centres lie on or past the curve.
        const bool filled = penWidth == 0 || u * u * b2 + v * v * a2 < a2 * b2;
        image.setPixel(x, y, ToQRgb(filled ? kOther : kInk));
      }
    }
    return image;
  };
  const struct {
    Rect bounds;
    int penWidth;
  } cases[] = {
      {{0, 0, 40, 20}, 2}, {{-7, 3, 23, 27}, 2}, {{5, -4, 36, 14}, 1},
      {{0, 0, 40, 20}, 0}, {{3, 2, 10, 7}, 2},   {{0, 0, 39, 19}, 2},
  };
  DrawingSurface surface(QSize(40, 20), kBlank);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.bounds.left << "," << c.bounds.top << " pen " << c.penWidth);
    // Clearing before each of the two calls makes the second result stand on its own instead of on
    // pixels left by the first.
    surface.Cls(kBlank);
    surface.Ellipse(c.bounds, kInk, c.penWidth, kOther);
    EXPECT_EQ(MapOf(DrawingSurface(surface.Image())),
              MapOf(DrawingSurface(expected(QSize(40, 20), c.bounds, c.penWidth))));
    surface.Cls(kBlank);
    surface.Ellipse(c.bounds, kInk, c.penWidth, kOther);  // the remembered shape
    EXPECT_EQ(surface.Image(), expected(QSize(40, 20), c.bounds, c.penWidth));
  }
}

TEST(Region, AnEllipseIsMirrorSymmetricAndTouchesAllFourSides) {
  const QSize sizes[] = {{60, 30}, {61, 31}, {81, 41}, {20, 20}, {7, 5}, {1, 1}, {3, 9}, {200, 17}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    const QRegion shape = CreateEllipticRgn(0, 0, size.width(), size.height());
    EXPECT_EQ(shape.boundingRect(), QRect(QPoint(0, 0), size));
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        const bool in = shape.contains(QPoint(x, y));
        // Column x mirrors to width - 1 - x, so in an odd size the middle column is compared with
        // itself.
        ASSERT_EQ(in, shape.contains(QPoint(size.width() - 1 - x, y))) << x << "," << y;
        ASSERT_EQ(in, shape.contains(QPoint(x, size.height() - 1 - y))) << x << "," << y;
      }
    }
  }
  // The shape must depend on the size alone, so moving the corner only translates it.
  EXPECT_EQ(CreateEllipticRgn(5, 7, 65, 37), CreateEllipticRgn(0, 0, 60, 30).translated(5, 7));
  EXPECT_TRUE(CreateEllipticRgn(0, 0, 0, 10).isEmpty());
}

TEST(DrawingSurface, ResizingKeepsThePixelsThatStillFit) {
  DrawingSurface surface(QSize(2, 2), kInk);
  // Row 1 is cut off and column 2 is new, so just the new pixel takes the fill colour.
  surface.Resize(QSize(3, 1), kBlank);
  EXPECT_EQ(MapOf(surface), QStringList({"##."}));
}

TEST(Region, ShapesCountTheirPixels) {
  EXPECT_EQ(PixelCount(CreateRectRgn(0, 0, 10, 10)), 100);
  EXPECT_EQ(PixelCount(CreateRectRgn(3, 3, 3, 9)), 0);
  const QRegion cut = CombineRgnDiff(CreateRectRgn(0, 0, 10, 10), CreateRectRgn(9, 9, 10, 10));
  EXPECT_EQ(PixelCount(cut), 99);
  EXPECT_FALSE(cut.contains(QPoint(9, 9)));
  const QRegion ellipse = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(ellipse.contains(QPoint(10, 5)));
  EXPECT_FALSE(ellipse.contains(QPoint(0, 0)));
  EXPECT_FALSE(ellipse.contains(QPoint(19, 9)));
  EXPECT_LT(PixelCount(ellipse), 200);
  // The exact area is about 157, so the bounds of 140 and 200 allow for rounding at the edge yet
  // reject a full rectangle.
  EXPECT_GT(PixelCount(ellipse), 140);  // about π/4 of the rectangle
}

}  // namespace
}  // namespace platform
