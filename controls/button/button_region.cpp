// The window shape of each look: corners cut or rounded off, or an ellipse.
#include "controls/button/styled_button.h"
#include "desktop/region.h"

namespace controls {

namespace {

// Each pixel goes as a one by one rectangle, since a region's right and bottom edges are
// exclusive. Cutting is a set difference, so corners that coincide on a tiny button do no harm.
QRegion WithoutPixels(QRegion region, std::initializer_list<QPoint> pixels) {
  for (const QPoint& pixel : pixels) {
    region = platform::CombineRgnDiff(
        region, platform::CreateRectRgn(pixel.x(), pixel.y(), pixel.x() + 1, pixel.y() + 1));
  }
  return region;
}

}  // namespace

// Works from the size already in the layout, so UserControl_Resize stores the new size first and
// afterwards hands the finished shape to SetWindowRgn.
void StyledButton::BuildRegion() {
  const std::int32_t w = fields_.layout.ClientWidth;
  const std::int32_t h = fields_.layout.ClientHeight;
  const QRegion rectangle = platform::CreateRectRgn(0, 0, w, h);
  switch (fields_.saved.ButtonType) {
    case StyleFramedBevel:
    case StyleGradientFramed:
      fields_.layout.ButtonRegion =
          WithoutPixels(rectangle, {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}});
      break;
    case StyleEtched:
      // EtchedUp's two frames, one pixel apart, leave just these two corners uncovered.
      fields_.layout.ButtonRegion = WithoutPixels(rectangle, {{w - 1, 0}, {0, h - 1}});
      break;
    case StyleRoundedGradient:
    case StyleRoundedSoft:
      // Three pixels leave each corner: at a width of 80, the top right loses columns 78 and 79 of
      // row 0 and column 79 of row 1.
      fields_.layout.ButtonRegion = WithoutPixels(rectangle, {{0, 0},
                                                              {1, 0},
                                                              {0, 1},
                                                              {w - 2, 0},
                                                              {w - 1, 0},
                                                              {w - 1, 1},
                                                              {0, h - 1},
                                                              {1, h - 1},
                                                              {0, h - 2},
                                                              {w - 2, h - 1},
                                                              {w - 1, h - 1},
                                                              {w - 1, h - 2}});
      break;
    case StyleOval: fields_.layout.ButtonRegion = platform::CreateEllipticRgn(0, 0, w, h); break;
    // Any style number without a case keeps the full rectangle.
    default: fields_.layout.ButtonRegion = rectangle;
  }
}

}  // namespace controls
