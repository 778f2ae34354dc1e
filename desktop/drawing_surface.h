#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QSize>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/colour.h"
#include "desktop/ellipse_raster.h"
#include "desktop/values.h"

namespace platform {

// The flags of DrawTextA that the controls use.
namespace draw_text {
inline constexpr std::uint32_t DT_CENTER = 0x1;
inline constexpr std::uint32_t DT_VCENTER = 0x4;
inline constexpr std::uint32_t DT_WORDBREAK = 0x10;
inline constexpr std::uint32_t DT_CALCRECT = 0x400;
}  // namespace draw_text

// A control's persistent drawing surface: a 32-bit image with the classic drawing operations and
// their pixel rules. Rectangles leave out their right column and bottom row, a line leaves out
// its end point, and everything is clipped to the image. There are no pens or brushes: each call
// takes its colour.
//
// Every operation takes logical pixels. On a high-density screen the image has scale × scale
// device pixels for each of them: what lands on whole logical pixels (fills, lines, frames, the
// focus dots, copies) covers whole blocks, so the look is the one-to-one look enlarged, while text
// and an ellipse's outline are drawn at the device pixels, so their edges are as fine as the
// screen. An ellipse as a whole keeps the blocks of the elliptic window shape, which cuts it.
class DrawingSurface {
 public:
  DrawingSurface() = default;
  explicit DrawingSurface(QSize size, Rgb fill = 0, int scale = 1);
  // A surface holding the image's pixels, at the image's own device pixel ratio.
  explicit DrawingSurface(const QImage& image);

  // The device pixels, with the scale as their device pixel ratio.
  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }
  // The size in logical pixels.
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  // Device pixels along each side of a logical one.
  int Scale() const { return scale_; }

  // A new size, keeping the pixels that still fit; new pixels take the fill colour.
  void Resize(QSize size, Rgb fill) { Resize(size, fill, scale_); }
  // A new size and scale; at a new scale nothing is kept, since whoever draws draws anew. Every
  // paint passes here, nearly always with the size and scale the surface has.
  void Resize(QSize size, Rgb fill, int scale) {
    size = size.expandedTo(QSize(1, 1));
    scale = std::max(scale, 1);
    if (size != size_ || scale != scale_ || image_.isNull()) Reshape(size, fill, scale);
  }
  // Every pixel in the colour.
  void Cls(Rgb colour);

  void FillRect(const Rect& rect, Rgb colour);
  // The one-pixel ring just inside the rectangle.
  void FrameRect(const Rect& rect, Rgb colour);
  // The current position, where the next line starts.
  void MoveToEx(int x, int y);
  // A one-pixel line from the current position to (x, y), without (x, y) itself, which becomes
  // the current position.
  void LineTo(int x, int y, Rgb colour);
  // The ellipse inscribed in the rectangle (the pixels of CreateEllipticRgn), filled, with an
  // outline of a pen that wide centred on its curve, the outer half cut away; width 0 draws none.
  void Ellipse(const Rect& bounds, Rgb pen, int penWidth, Rgb fill);
  void SetPixelV(int x, int y, Rgb colour);
  // The pixel's colour; black outside the surface.
  Rgb GetPixel(int x, int y) const;
  // Inverts every other pixel of the rectangle's ring; a second call on it removes the first.
  void DrawFocusRect(const Rect& rect);
  // Copies w × h pixels from the source at (sx, sy) to (x, y); what lies outside either is left.
  void BitBlt(int x, int y, int w, int h, const DrawingSurface& source, int sx, int sy);

  // The text colour and font of DrawTextA. Text is drawn without its background.
  void SetTextColor(Rgb colour) { textColour_ = colour; }
  Rgb TextColor() const { return textColour_; }
  void SelectFont(const QFont& font);
  const QFont& SelectedFont() const { return font_; }

  // Draws, or with DT_CALCRECT measures, the first count bytes of text in code page 936. An "&"
  // underlines the next character and "&&" stands for one "&". DT_WORDBREAK breaks lines between
  // words that pass the rectangle's right edge, and a line break in the text always breaks.
  // Measuring keeps the rectangle's left and top and sets its right to the widest line and its
  // bottom to the lines' height; drawing centres each line with DT_CENTER and clips to the
  // rectangle. Returns the height of the text.
  int DrawTextA(std::string_view text, int count, Rect& rect, std::uint32_t flags);

 private:
  void Reshape(QSize size, Rgb fill, int scale);
  // The image's pixel words for one operation; taking them detaches a shared image once, not
  // at every pixel.
  struct Words {
    QRgb* bits;
    qsizetype stride;  // words per row
    int width;
    int height;
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    QRgb& At(int x, int y) const { return bits[y * stride + x]; }
  };
  Words PixelWords();
  // Fills device pixels left <= x < right, top <= y < bottom, already clipped.
  static void FillDevice(const Words& words, int left, int top, int right, int bottom, QRgb pixel);
  // One logical pixel, its whole block, when it lies on the surface.
  void PlotBlock(const Words& words, int x, int y, QRgb pixel) const;

  // The last ellipse's rows at the origin in device pixels, whole and inside its outline: a
  // button draws the same ellipse at every paint.
  struct EllipseShape {
    QSize size;  // logical
    int penWidth = -1;
    int scale = 0;
    std::vector<RowSpan> outer;
    std::vector<RowSpan> inner;
  };
  const EllipseShape& EllipseRowsOf(QSize size, int penWidth);

  // The last text measured with DT_WORDBREAK in each of the last two fonts (a caption can be
  // drawn bold as well as in its own font): the rectangle a measurement returns can be wider
  // than the one offered (a word too long to break), and at that width the words would break
  // differently. Drawing the same text at the measured width keeps the measured lines.
  struct WrapMeasured {
    QString fontKey;
    std::string bytes;
    int measuredWidth = -1;
    int offeredWidth = 0;
  };
  // The width to break the text at when drawing it rectangle wide.
  int WrapWidthFor(std::string_view bytes, int width) const;
  void NoteWrapMeasured(std::string_view bytes, int measuredWidth, int offeredWidth);

  QImage image_;
  QSize size_;  // logical
  int scale_ = 1;
  EllipseShape ellipse_;
  std::array<WrapMeasured, 2> wrapMeasured_;
  std::size_t newerWrapMeasured_ = 0;
  Rgb textColour_ = 0;
  QFont askedFont_;  // as SelectFont was given it
  QFont font_;
  QString fontKey_;  // what the text caches know the font by
  std::optional<QFontMetrics> metrics_;
  // The font selected before, as SelectFont left it.
  struct OtherFont {
    QFont asked;
    QFont font;
    QString key;
    std::optional<QFontMetrics> metrics;
  };
  OtherFont otherFont_;
  int currentX_ = 0;
  int currentY_ = 0;
};

// The text in the window system's 8-bit code page, as a control hands it to DrawTextA: code page
// 936, each character it cannot show as "?".
std::string ToAnsiCodePage(const QString& text);

}  // namespace platform
