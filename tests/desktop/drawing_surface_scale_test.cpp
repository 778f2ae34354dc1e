// The drawing surface on a high-density screen: whole logical pixels become whole blocks of
// device pixels, while text and ellipses are drawn at the device pixels themselves.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <set>

#include "desktop/drawing_surface.h"
#include "desktop/font.h"
#include "desktop/qt_colour.h"
#include "desktop/surface_scale.h"
#include "tests/support/pixel_map.h"

namespace platform {
namespace {

constexpr Rgb kBlank = 0xC0C0C0;
constexpr Rgb kInk = 0x0000FF;
constexpr Rgb kOther = 0x00FF00;
const QSize kSize(23, 13);

// The one-to-one image with every pixel made an n × n block.
QImage Enlarged(const QImage& image, int n) {
  QImage enlarged = image.scaled(image.size() * n, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  enlarged.setDevicePixelRatio(n);
  return enlarged.convertToFormat(QImage::Format_RGB32);
}

// What the drawing does on a surface of the size at the scale.
QImage Drawn(int scale, const std::function<void(DrawingSurface&)>& draw) {
  DrawingSurface surface(kSize, kBlank, scale);
  draw(surface);
  return surface.Image();
}

TEST(DrawingSurfaceScale, WholePixelDrawingIsTheOneToOneDrawingInBlocks) {
  const DrawingSurface pattern = [] {
    DrawingSurface source(QSize(6, 5), kOther);
    source.FillRect({1, 1, 4, 3}, kInk);
    source.SetPixelV(5, 4, kInk);
    return source;
  }();
  const struct {
    const char* name;
    std::function<void(DrawingSurface&)> draw;
  } cases[] = {
      {"fill, clipped",
       [](DrawingSurface& s) {
         s.FillRect({-3, 2, 9, 40}, kInk);
       }},
      {"frame",
       [](DrawingSurface& s) {
         s.FrameRect({2, 1, 20, 11}, kInk);
       }},
      {"level and upright lines",
       [](DrawingSurface& s) {
         s.MoveToEx(1, 1);
         s.LineTo(21, 1, kInk);
         s.LineTo(21, 12, kOther);
         s.LineTo(1, 12, kInk);
       }},
      {"sloped line",
       [](DrawingSurface& s) {
         s.MoveToEx(0, 12);
         s.LineTo(22, 0, kInk);
       }},
      {"pixels, some outside",
       [](DrawingSurface& s) {
         s.SetPixelV(0, 0, kInk);
         s.SetPixelV(22, 12, kOther);
         s.SetPixelV(23, 5, kInk);
       }},
      {"focus rectangle over two colours",
       [](DrawingSurface& s) {
         s.FillRect({0, 0, 11, 13}, kInk);
         s.DrawFocusRect({1, 1, 22, 12});
       }},
      {"copy from a surface at one to one",
       [&pattern](DrawingSurface& s) { s.BitBlt(20, 9, 6, 5, pattern, 0, 0); }},
      {"copy from a surface at the same scale",
       [&pattern](DrawingSurface& s) {
         DrawingSurface same(QSize(6, 5), kOther, s.Scale());
         same.BitBlt(0, 0, 6, 5, pattern, 0, 0);
         s.BitBlt(-2, 3, 6, 5, same, 0, 0);
       }},
  };
  for (const int n : {2, 3}) {
    for (const auto& c : cases) {
      EXPECT_EQ(Drawn(n, c.draw), Enlarged(Drawn(1, c.draw), n)) << c.name << " at " << n;
    }
  }
}

TEST(DrawingSurfaceScale, SizeAndPixelsAreReadInLogicalPixels) {
  DrawingSurface surface(kSize, kBlank, 2);
  EXPECT_EQ(surface.Image().size(), kSize * 2);
  EXPECT_EQ(surface.Image().devicePixelRatio(), 2.0);
  EXPECT_EQ(QSize(surface.Width(), surface.Height()), kSize);
  surface.SetPixelV(4, 3, kInk);
  EXPECT_EQ(surface.GetPixel(4, 3), kInk);
  EXPECT_EQ(surface.GetPixel(5, 3), kBlank);
  surface.Resize(QSize(30, 20), kOther);
  EXPECT_EQ(surface.GetPixel(4, 3), kInk) << "a new size keeps what fits";
  EXPECT_EQ(surface.GetPixel(29, 19), kOther);
  // A window's picture taken at a ratio of 2 is a surface of its logical size.
  const DrawingSurface taken(surface.Image());
  EXPECT_EQ(taken.Scale(), 2);
  EXPECT_EQ(taken.GetPixel(4, 3), kInk);
  EXPECT_EQ(QSize(taken.Width(), taken.Height()), QSize(30, 20));
}

TEST(DrawingSurfaceScale, AnEllipseKeepsTheShapesBlocksAndDrawsItsOutlineAtTheDevicePixels) {
  const Rect bounds{2, 1, 21, 12};
  for (const int pen : {0, 1, 2}) {
    SCOPED_TRACE("pen " + std::to_string(pen));
    const QImage fine = Drawn(2, [&](DrawingSurface& s) { s.Ellipse(bounds, kInk, pen, kOther); });
    const QImage coarse =
        Enlarged(Drawn(1, [&](DrawingSurface& s) { s.Ellipse(bounds, kInk, pen, kOther); }), 2);
    // The fill is the inside of the same ellipse drawn one to one at twice the size with a pen
    // twice as wide; the outline is the rest of the elliptic shape's blocks.
    DrawingSurface twice(kSize * 2, kBlank);
    twice.Ellipse({4, 2, 42, 24}, kInk, 2 * pen, kOther);
    for (int y = 0; y < fine.height(); ++y) {
      for (int x = 0; x < fine.width(); ++x) {
        const bool inShape = test_support::RgbAt(coarse, x, y) != kBlank;
        const bool inFill = test_support::RgbAt(twice.Image(), x, y) == kOther;
        const Rgb expected = !inShape ? kBlank : inFill ? kOther : kInk;
        ASSERT_EQ(test_support::RgbAt(fine, x, y), expected) << x << ", " << y;
      }
    }
    if (pen > 0) {
      EXPECT_NE(fine, coarse) << "the outline's inner edge is finer than the blocks";
    }
  }
}

// The columns where a run of the colour starts or ends, in device pixels.
std::set<int> EdgeColumns(const QImage& image, Rgb colour) {
  std::set<int> edges;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 1; x < image.width(); ++x) {
      if ((test_support::RgbAt(image, x, y) == colour) !=
          (test_support::RgbAt(image, x - 1, y) == colour))
        edges.insert(x);
    }
  }
  return edges;
}

TEST(DrawingSurfaceScale, TextIsDrawnAtTheDevicePixelsInItsColourAndPlace) {
  const QFont fonts[] = {
      Font{}.ToQFont(),
      Font{.name = QStringLiteral("宋体"), .size = 9, .charset = Font::kGb2312Charset}.ToQFont(),
  };
  const QString text = QStringLiteral("&Split 分割");
  const std::string bytes = ToAnsiCodePage(text);
  for (const QFont& font : fonts) {
    SCOPED_TRACE(font.family().toStdString());
    const auto draw = [&](DrawingSurface& s) {
      s.SelectFont(font);
      s.SetTextColor(kInk);
      Rect rect{1, 1, 90, 30};
      s.DrawTextA(bytes, static_cast<int>(bytes.size()), rect, draw_text::DT_CENTER);
    };
    DrawingSurface one(QSize(92, 32), kBlank);
    draw(one);
    DrawingSurface two(QSize(92, 32), kBlank, 2);
    draw(two);
    // Only the two colours: no smoothing that would mix the caption effects' copies.
    std::set<Rgb> colours;
    for (int y = 0; y < two.Image().height(); ++y) {
      for (int x = 0; x < two.Image().width(); ++x)
        colours.insert(test_support::RgbAt(two.Image(), x, y));
    }
    EXPECT_EQ(colours, (std::set<Rgb>{kBlank, kInk}));
    // In the same place, give or take the pixel a finer glyph reaches past a coarse one.
    const QRect coarse = test_support::InkBox(one.Image(), kInk);
    const QRect fine = test_support::InkBox(two.Image(), kInk);
    const QRect fineInLogical(fine.left() / 2, fine.top() / 2, (fine.width() + 1) / 2,
                              (fine.height() + 1) / 2);
    EXPECT_LE(std::abs(fineInLogical.left() - coarse.left()), 1);
    EXPECT_LE(std::abs(fineInLogical.top() - coarse.top()), 1);
    EXPECT_LE(std::abs(fineInLogical.right() - coarse.right()), 1);
    EXPECT_LE(std::abs(fineInLogical.bottom() - coarse.bottom()), 1);
    // Glyph edges fall between device pixels, not only between blocks.
    const std::set<int> edges = EdgeColumns(two.Image(), kInk);
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [](int x) { return x % 2 == 1; }));
    // And the ink is what Qt draws on a surface of that density.
    QImage expected(QSize(92, 32) * 2, QImage::Format_RGB32);
    expected.setDevicePixelRatio(2);
    expected.fill(ToQRgb(kBlank));
    {
      QPainter painter(&expected);
      painter.setFont(two.SelectedFont());
      painter.setPen(QColor::fromRgb(ToQRgb(kInk)));
      painter.setClipRect(QRect(1, 1, 89, 29));
      const QFontMetrics metrics(two.SelectedFont());
      const QString shown = QStringLiteral("Split 分割");
      const int x = 1 + (89 - metrics.horizontalAdvance(shown)) / 2;
      painter.drawText(QPoint(x, 1 + metrics.ascent()), shown);
      painter.fillRect(
          QRect(x, 1 + metrics.ascent() + metrics.underlinePos(),
                metrics.horizontalAdvance(QStringLiteral("S")), std::max(1, metrics.lineWidth())),
          QColor::fromRgb(ToQRgb(kInk)));
    }
    EXPECT_EQ(two.Image(), expected);
  }
}

TEST(SurfaceScale, FractionalRatiosDrawAtTheWholeOneBelow) {
  const struct {
    qreal ratio;
    int scale;
  } cases[] = {{1.0, 1},       {1.25, 1}, {1.5, 1}, {1.75, 1}, {2.0, 2},
               {1.9999999, 2}, {2.5, 2},  {3.0, 3}, {0.5, 1}};
  for (const auto& c : cases) EXPECT_EQ(SurfaceScale(c.ratio), c.scale) << c.ratio;
}

}  // namespace
}  // namespace platform
