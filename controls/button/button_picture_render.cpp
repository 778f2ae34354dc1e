// A picture composed onto the surface pixel by pixel: see-through where it has the mask colour,
// and elsewhere in its own colours, grey, faded into the face or as a one-colour silhouette.
#include <QImage>
#include <algorithm>
#include <cmath>

#include "controls/button/button_painting.h"
#include "controls/button/styled_button.h"
#include "desktop/qt_colour.h"

namespace controls {

namespace {

constexpr QRgb kColourBits = 0x00FFFFFF;

// A picture pixel as it comes out drawn on a canvas of the mask colour: see-through parts take
// the canvas, partly see-through ones a mix.
QRgb OverCanvas(QRgb pixel, QRgb canvas) {
  const int alpha = qAlpha(pixel);
  if (alpha == 255) return pixel;
  if (alpha == 0) return canvas;
  const auto mix = [alpha](int over, int under) {
    return (over * alpha + under * (255 - alpha) + 127) / 255;
  };
  return qRgb(mix(qRed(pixel), qRed(canvas)), mix(qGreen(pixel), qGreen(canvas)),
              mix(qBlue(pixel), qBlue(canvas)));
}

// The luminance in the classic weights: red's share rounded first, then the sum, both with
// halves to even, so white gives 254.
QRgb GreyOf(QRgb pixel) {
  const double redShare = std::nearbyint(qRed(pixel) * 0.3);
  const auto grey =
      static_cast<int>(std::nearbyint(qGreen(pixel) * 0.59 + redShare + qBlue(pixel) * 0.11));
  return qRgb(grey, grey, grey);
}

// Two parts picture to one part of what lies below, truncated.
QRgb Faded(QRgb picture, QRgb below) {
  const auto fade = [](int over, int under) { return (2 * over + under) / 3; };
  return qRgb(fade(qRed(picture), qRed(below)), fade(qGreen(picture), qGreen(below)),
              fade(qBlue(picture), qBlue(below)));
}

bool IsLight(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 384; }

// Where a picture goes on the surface and what it is drawn from.
struct Composition {
  QImage* image;         // the surface's pixels
  QRect area;            // the picture's place, cut to the surface, in device pixels
  QPoint at;             // the picture's top left corner on the surface, in logical pixels
  int scale;             // device pixels along each side of a logical one
  const QImage* source;  // the picture's pixels, or an empty image
  QRgb canvas;           // what lies beyond the picture's own pixels
  bool useMask;
  QRgb seeThrough;
};

// Every pixel of the area that is not see-through, given to the ink with what lies below it.
// The ink is a template parameter, so the per-pixel loop holds no choice of look.
// A picture pixel covers one logical pixel, so on a high-density surface it is a whole block.
// One to one is a case of its own, so its per-pixel loop divides nothing.
template <bool kOneToOne, class Ink>
void ComposeAt(const Composition& c, Ink ink) {
  const int sourceWidth = c.source->width();
  const int sourceHeight = c.source->height();
  const int n = kOneToOne ? 1 : c.scale;
  for (int row = c.area.top(); row <= c.area.bottom(); ++row) {
    auto* below = reinterpret_cast<QRgb*>(c.image->scanLine(row));
    const int sourceRow = row / n - c.at.y();
    const QRgb* from = sourceRow < sourceHeight
                           ? reinterpret_cast<const QRgb*>(c.source->constScanLine(sourceRow))
                           : nullptr;
    for (int column = c.area.left(); column <= c.area.right(); ++column) {
      const int sourceColumn = (kOneToOne ? column : column / n) - c.at.x();
      const QRgb pixel = from != nullptr && sourceColumn < sourceWidth
                             ? OverCanvas(from[sourceColumn], c.canvas)
                             : c.canvas;
      // The surface shows every colour as it is, so the nearest colour is the pixel itself.
      if (c.useMask && (pixel & kColourBits) == c.seeThrough) continue;
      ink(below[column], pixel);
    }
  }
}

template <class Ink>
void Compose(const Composition& c, Ink ink) {
  if (c.scale == 1) {
    ComposeAt<true>(c, ink);
  } else {
    ComposeAt<false>(c, ink);
  }
}

}  // namespace

void RenderPicture(DrawingSurface& surface, const PictureRef& picture, const QRect& place,
                   const PictureInk& ink) {
  int w = place.width();
  int h = place.height();
  if (w == 0 || h == 0 || !picture) return;
  const QSize own = StyledButton::PicturePixels(*picture);
  if (w < 0) w = own.width();
  if (h < 0) h = own.height();
  QImage& image = surface.Image();
  const int n = surface.Scale();
  const QRect logical =
      QRect(place.x(), place.y(), w, h) & QRect(0, 0, surface.Width(), surface.Height());
  if (logical.isEmpty()) return;
  const QRect area(logical.topLeft() * n, logical.size() * n);
  // Bitmaps and icons are drawn on a canvas of the mask colour, so what they leave see-through,
  // and whatever lies beyond their own size, is the mask colour. Other kinds draw nothing on it.
  const platform::PictureKind kind = picture->kind;
  const bool drawable =
      kind == platform::PictureKind::kBitmap || kind == platform::PictureKind::kIcon;
  const QImage source = drawable ? picture->image.convertToFormat(QImage::Format_ARGB32) : QImage();
  const QRgb mask = platform::ToQRgb(ink.mask);
  const Composition composition{&image,  area, place.topLeft(), n,
                                &source, mask, ink.useMask,     mask & kColourBits};
  if (ink.fill) {
    const QRgb colour = platform::ToQRgb(*ink.fill);
    if (ink.darkOnly) {
      Compose(composition, [colour](QRgb& out, QRgb pixel) {
        if (!IsLight(pixel)) out = colour;
      });
    } else {
      Compose(composition, [colour](QRgb& out, QRgb) { out = colour; });
    }
  } else if (ink.greyscale) {
    Compose(composition, [](QRgb& out, QRgb pixel) { out = GreyOf(pixel); });
  } else if (ink.blend) {
    Compose(composition, [](QRgb& out, QRgb pixel) { out = Faded(pixel, out); });
  } else {
    Compose(composition, [](QRgb& out, QRgb pixel) { out = pixel | 0xFF000000; });
  }
}

}  // namespace controls
