// Text on the drawing surface, measured and drawn with the real faces the program's fonts map to.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "desktop/drawing_surface.h"
#include "desktop/font.h"
#include "system/code_page_936.h"
#include "tests/support/caught_error.h"
#include "tests/support/pixel_map.h"

namespace platform {
namespace {

using namespace draw_text;

// Measures and draws text through DrawTextA and checks the returned height, the rectangle and the
// pixels against QFontMetrics and QPainter. Text reaches the surface as code page 936 bytes with a
// byte count, while expected widths are taken from the decoded characters as they are shown,
// without access markers. DT_CALCRECT calls must change the rectangle and paint nothing; drawing
// calls must paint inside the rectangle. Surface prepares the fill, font and ink, and Ink finds
// the painted area by colour, so the fill and the ink must stay different. The last tests cover
// the byte conversion and the installed faces, on which the text tests depend.
constexpr Rgb kFill = 0x00C0C0C0;  // the classic button face
constexpr Rgb kInk = 0x000000FF;   // red, so no channel matches the fill by chance

QFont SansFont() { return Font{}.ToQFont(); }  // "MS Sans Serif", 8.25 pt
QFont SongFont() {
  return Font{.name = QStringLiteral("宋体"), .size = 9, .charset = Font::kGb2312Charset}.ToQFont();
}

// A surface in the fill colour with the font selected and the ink as text colour.
DrawingSurface Surface(const QFont& font, QSize size = QSize(200, 80)) {
  DrawingSurface surface(size, kFill);
  surface.SelectFont(font);
  surface.SetTextColor(kInk);
  return surface;
}

// A char8_t literal is UTF-8 whatever the compiler's character set, so the cast only gives Qt the
// pointer type it takes.
std::string Ansi(const char8_t* text) {
  return ToAnsiCodePage(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

// Counts UTF-16 units, not bytes, so passing the result as a byte count cuts the text short when
// it holds Chinese characters. "&退出" with two trailing spaces is 5 units but 7 bytes, and the
// first 5 bytes leave out exactly the two spaces.
int CharacterCount(const char8_t* text) {
  return static_cast<int>(QString::fromUtf8(reinterpret_cast<const char*>(text)).size());
}

// The smallest rectangle holding every pixel of the colour in rows [top, bottom); empty when
// there are none.
QRect Ink(const DrawingSurface& surface, Rgb colour, int top = 0, int bottom = -1) {
  // A negative bottom means the surface's full height and has to be replaced before the clamp,
  // which would otherwise leave an empty range.
  if (bottom < 0) bottom = surface.Height();
  top = std::max(top, 0);
  bottom = std::min(bottom, surface.Height());
  // Bands wholly above or below the surface end here with a null rectangle, which equals the
  // QRect() the tests compare with.
  if (top >= bottom) return QRect();
  return test_support::InkBox(surface.Image(), colour,
                              QRect(0, top, surface.Width(), bottom - top));
}

TEST(DrawTextMeasure, SetsTheRectangleToTheShownLines) {
  const struct {
    const char* name;
    std::string bytes;
    // Counts bytes in code page 936. A count of 3 on the 4 bytes of "退出" keeps the first character
    // and drops the half of the second; 100 on "Quit" stops at the end of the text; zero and -1
    // give no lines.
    int count;
    QFont font;
    // A width of 1 is narrower than a word, so it breaks at each place a break is allowed and
    // shows that a word too long for the line is kept whole. A width equal to that of "Split the"
    // must still hold both words, as a line that fits exactly is not broken.
    int wrapWidth;  // with DT_WORDBREAK; 0 measures without it
    // The lines as shown: markers and line breaks removed, spaces at a wrapping point dropped,
    // other trailing spaces kept because they count towards the width.
    QStringList lines;
  } cases[] = {
      {"access marker", "&Open", 5, SansFont(), 0, {"Open"}},
      {"doubled marker", "Save && Exit", 12, SansFont(), 0, {"Save & Exit"}},
      {"count cuts the two trailing spaces",
       Ansi(u8"&退出  "),
       CharacterCount(u8"&退出  "),
       SongFont(),
       0,
       {QStringLiteral("退出")}},
      {"count leaves one of five spaces",
       Ansi(u8"&分割文件     "),
       CharacterCount(u8"&分割文件     "),
       SongFont(),
       0,
       {QStringLiteral("分割文件 ")}},
      {"count cuts the spaces after dots",
       Ansi(u8"&浏览...  "),
       CharacterCount(u8"&浏览...  "),
       SongFont(),
       0,
       {QStringLiteral("浏览...")}},
      {"cut through a double-byte character",
       Ansi(u8"退出"),
       3,
       SongFont(),
       0,
       {QStringLiteral("退")}},
      {"count beyond the text", "Quit", 100, SansFont(), 0, {"Quit"}},
      {"count zero", "Quit", 0, SansFont(), 0, {}},
      {"count negative", "Quit", -1, SansFont(), 0, {}},
      {"empty text", "", 0, SansFont(), 0, {}},
      {"bytes of no character", "Quit\xFF", 5, SansFont(), 0, {"Quit?"}},
      {"trailing space kept", "Split ", 6, SansFont(), 0, {"Split "}},
      {"trailing spaces kept when wrapping", "Split  ", 7, SansFont(), 200, {"Split  "}},
      {"CR LF", "Open\r\nFile", 10, SansFont(), 0, {"Open", "File"}},
      {"lone LF and lone CR", "a\nbb\rccc", 8, SansFont(), 0, {"a", "bb", "ccc"}},
      {"empty line between", "a\r\n\r\nb", 7, SansFont(), 0, {"a", "", "b"}},
      {"final line break adds no line", "Open\r\n", 6, SansFont(), 0, {"Open"}},
      {"no break without DT_WORDBREAK", "Split the file", 14, SansFont(), 0, {"Split the file"}},
      {"wrap where the next word passes",
       "Split the file",
       14,
       SansFont(),
       QFontMetrics(SansFont()).horizontalAdvance("Split the"),
       {"Split the", "file"}},
      {"spaces at a break dropped",
       "&Split   the file",
       17,
       SansFont(),
       1,
       {"Split", "the", "file"}},
      {"long word alone and unbroken",
       "a Supercalifragilistic b",
       24,
       SansFont(),
       QFontMetrics(SansFont()).horizontalAdvance("a b"),
       {"a", "Supercalifragilistic", "b"}},
      {"leading spaces stay with the first word",
       "  Split files",
       13,
       SansFont(),
       1,
       {"  Split", "files"}},
      {"line breaks and wrapping together",
       "Split files\r\nnow",
       16,
       SansFont(),
       1,
       {"Split", "files", "now"}},
      {"break between Chinese characters",
       Ansi(u8"分割文件"),
       8,
       SongFont(),
       QFontMetrics(SongFont()).horizontalAdvance(QStringLiteral("分割")),
       {QStringLiteral("分割"), QStringLiteral("文件")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingSurface surface = Surface(c.font);
    // The metrics come from the font the surface reports as selected, so expected sizes follow the
    // font it draws with.
    const QFontMetrics metrics(surface.SelectedFont());
    int width = 0;
    // The widest line sets the width; with no lines both width and height stay 0 and the rectangle
    // shrinks to its top left corner.
    for (const QString& line : c.lines) width = std::max(width, metrics.horizontalAdvance(line));
    const int height = static_cast<int>(c.lines.size()) * metrics.height();

    // Starting at (3, 5) instead of the origin shows that right and bottom are set relative to
    // left and top. The initial bottom of 7 is less than a line high and must be replaced, not
    // used as a limit.
    Rect rect{3, 5, 3 + c.wrapWidth, 7};
    const std::uint32_t flags = DT_CALCRECT | (c.wrapWidth > 0 ? DT_WORDBREAK : 0);
    EXPECT_EQ(surface.DrawTextA(c.bytes, c.count, rect, flags), height);
    EXPECT_EQ(rect, (Rect{3, 5, 3 + width, 5 + height}));
    EXPECT_EQ(Ink(surface, kInk), QRect()) << "measuring draws nothing";
  }
}

TEST(DrawTextMeasure, TrailingSpacesAndLineHeightComeFromTheFont) {
  for (const QFont& font : {SansFont(), SongFont()}) {
    DrawingSurface surface = Surface(font);
    const QFontMetrics metrics(surface.SelectedFont());
    Rect bare{0, 0, 0, 0};
    Rect spaced{0, 0, 0, 0};
    surface.DrawTextA("Split", 5, bare, DT_CALCRECT);
    surface.DrawTextA("Split ", 6, spaced, DT_CALCRECT);
    // The trailing space must count, or centred text that ends in spaces would land elsewhere.
    EXPECT_GT(spaced.right, bare.right);
    // The line height leaves out the font's extra leading; the other tests stack lines by this
    // same height.
    EXPECT_EQ(bare.bottom, metrics.ascent() + metrics.descent());
    EXPECT_EQ(bare.bottom, metrics.height());
  }
}

TEST(DrawTextDraw, ReturnsTheMeasuredHeight) {
  DrawingSurface surface = Surface(SansFont());
  // One pixel is too narrow for two words together, so the three words take three lines.
  Rect wrapped{0, 0, 1, 80};
  EXPECT_EQ(surface.DrawTextA("Split the file", 14, wrapped, DT_WORDBREAK),
            3 * QFontMetrics(surface.SelectedFont()).height());
  EXPECT_EQ(wrapped, (Rect{0, 0, 1, 80})) << "drawing leaves the rectangle";
}

// Text is drawn once and then stamped from memory; what lands must be exactly what Qt draws.
TEST(DrawTextDraw, LandsTheSamePixelsAsQtDrawingTheLineDirectly) {
  QFont bold = SansFont();
  bold.setBold(true);
  QFont italic = SansFont();
  italic.setItalic(true);
  italic.setPixelSize(20);
  const struct {
    QFont font;
    QString text;
  } cases[] = {
      {SansFont(), QStringLiteral("Split the file")},
      {bold, QStringLiteral("WAVE fly")},
      {italic, QStringLiteral("fjord")},
      {SongFont(), QStringLiteral("分割文件 Split")},
      {SansFont(), QStringLiteral("Split the file")},  // again, after other fonts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The second colour has three different channels, 0x56 red, 0x34 green and 0x12 blue, so
    // swapped channels would show. Drawing the same text again in another colour also fails if a
    // remembered image keeps its first colour.
    for (const Rgb colour : {kInk, Rgb{0x00123456}}) {
      DrawingSurface surface = Surface(c.font, QSize(160, 40));
      surface.SetTextColor(colour);
      const std::string bytes = ToAnsiCodePage(c.text);
      Rect rect{3, 5, 150, 36};
      // The rectangle is 147 wide and each text must fit on one line, because the expected image
      // holds a single line.
      surface.DrawTextA(bytes, static_cast<int>(bytes.size()), rect, DT_CENTER | DT_WORDBREAK);

      QImage expected(160, 40, QImage::Format_RGB32);
      expected.fill(QColor(0xC0, 0xC0, 0xC0));
      {
        QPainter painter(&expected);
        painter.setClipRect(QRect(3, 5, 147, 31));
        painter.setFont(surface.SelectedFont());
        // Rgb keeps red in the lowest byte and blue in the third, the reverse of Qt's order, so
        // the channels are taken apart by hand.
        painter.setPen(QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16));
        const QFontMetrics metrics(surface.SelectedFont());
        const int x = 3 + (147 - metrics.horizontalAdvance(c.text)) / 2;
        // QPainter places text by its baseline, which lies one ascent below the rectangle's top.
        painter.drawText(QPoint(x, 5 + metrics.ascent()), c.text);
      }
      EXPECT_EQ(surface.Image(), expected);
    }
  }
}

TEST(DrawTextDraw, DrawsInTheMeasuredRectangleOnTheLinesMeasured) {
  // A word wider than the offered width widens the measured rectangle; short words broken
  // apart at the narrow width would fit together at the wide one, and must stay apart.
  const struct {
    QFont font;
    std::string bytes;
    int offered;
  } cases[] = {
      {SansFont(), "a b c d e f g h Supercalifragilistic", 30},
      {SansFont(), "Supercalifragilistic to the end of it", 40},
      {SongFont(), Ansi(u8"分 割 文 件 Filesplitting"), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    DrawingSurface surface = Surface(c.font, QSize(240, 200));
    const int count = static_cast<int>(c.bytes.size());
    Rect measured{5, 3, 5 + c.offered, 200};
    surface.DrawTextA(c.bytes, count, measured, DT_CALCRECT | DT_WORDBREAK);
    const int lineHeight = QFontMetrics(surface.SelectedFont()).height();
    // The measured height is a whole number of lines, so the division leaves no remainder.
    const int lines = (measured.bottom - measured.top) / lineHeight;
    ASSERT_GT(measured.right - measured.left, c.offered) << "the long word widens it";
    // Moves the rectangle without resizing it, as a caller does who measures first and then places
    // the text.
    Rect moved{measured.left + 7, measured.top + 2, measured.right + 7, measured.bottom + 2};
    // The rectangle is exactly as high as the text, so vertical centring has no spare room to
    // shift the lines and the first band starts at moved.top.
    surface.DrawTextA(c.bytes, count, moved, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    for (int line = 0; line < lines; ++line) {
      const int top = moved.top + line * lineHeight;
      // If drawing fitted the short words anew into the widened rectangle, they would share lines,
      // the text would take fewer of them and the last bands would be empty.
      EXPECT_FALSE(Ink(surface, kInk, top, top + lineHeight).isEmpty())
          << "line " << line + 1 << " of " << lines << " is empty";
    }
  }
}

TEST(DrawTextDraw, PaintsOnlyTheTextColourWithoutBackground) {
  const struct {
    QFont font;
    std::string bytes;
  } cases[] = {{SansFont(), "&Split the file"}, {SongFont(), Ansi(u8"&分割文件 Split")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    DrawingSurface surface = Surface(c.font);
    Rect rect{4, 4, 196, 76};
    surface.DrawTextA(c.bytes, static_cast<int>(c.bytes.size()), rect, DT_CENTER | DT_WORDBREAK);
    int ink = 0;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        const Rgb pixel = surface.GetPixel(x, y);
        // A third colour would mean smoothed glyph edges or a painted background.
        ASSERT_TRUE(pixel == kFill || pixel == kInk) << x << "," << y << ": " << std::hex << pixel;
        ink += pixel == kInk;
      }
    }
    // The loop above also passes on a surface with no text at all; this makes sure that something
    // was drawn.
    EXPECT_GT(ink, 20);
  }
}

TEST(DrawTextDraw, ClipsToTheRectangleAndTheImage) {
  const std::string text = "Supercalifragilistic\r\nSecond line\r\nThird line";
  // The first rectangle lies inside the 100 × 60 image but cuts the text, the second reaches past
  // the image's top left corner and the third past its bottom right, so both limits apply.
  const Rect rects[] = {{10, 10, 40, 25}, {-5, -3, 30, 8}, {90, 50, 140, 90}};
  for (const Rect& r : rects) {
    SCOPED_TRACE(r.left);
    DrawingSurface surface = Surface(SansFont(), QSize(100, 60));
    Rect rect = r;
    surface.DrawTextA(text, static_cast<int>(text.size()), rect, DT_CENTER);
    const QRect ink = Ink(surface, kInk);
    EXPECT_FALSE(ink.isEmpty());
    // The QRect takes a width, right - left, which keeps the exclusive right and bottom edges out
    // of the allowed area.
    EXPECT_TRUE(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top).contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  }
  DrawingSurface surface = Surface(SansFont());
  // A rectangle of zero width has no pixels to draw in, however high it is.
  Rect empty{50, 10, 50, 40};
  surface.DrawTextA(text, static_cast<int>(text.size()), empty, 0);
  EXPECT_EQ(Ink(surface, kInk), QRect());
}

TEST(DrawTextDraw, CentresEachLineAndStacksLinesByHeight) {
  // A centred line is the left-aligned line moved by half the spare width, rounded toward zero.
  const struct {
    QFont font;
    std::string bytes;
    int width;
  } cases[] = {
      {SansFont(), "Split\r\nthe whole file\r\nx", 151},
      {SongFont(), Ansi(u8"分割\r\n分割文件 Split"), 150},
      {SansFont(), "Supercalifragilistic", 40},  // wider than the rectangle: a negative shift
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    DrawingSurface left = Surface(c.font, QSize(240, 80));
    DrawingSurface centred = Surface(c.font, QSize(240, 80));
    const QFontMetrics metrics(left.SelectedFont());
    const int top = 7;
    const int x0 = 60;
    // How many columns a glyph may reach left of its pen position; the comparison below skips that
    // many.
    const int kBearing = 2;
    Rect leftRect{x0, top, 240, 80};
    // Both rectangles share their left edge, so the distance between the two copies of a line is
    // the centring shift alone.
    Rect centredRect{x0, top, x0 + c.width, 80};
    left.DrawTextA(c.bytes, static_cast<int>(c.bytes.size()), leftRect, 0);
    centred.DrawTextA(c.bytes, static_cast<int>(c.bytes.size()), centredRect, DT_CENTER);

    // The bytes are decoded again because the widths have to be measured on characters, and one
    // Chinese character takes two bytes.
    const QString text = QString::fromUtf8(Cp936ToUtf8(c.bytes).value());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i].toStdString());
      const int bandTop = top + static_cast<int>(i) * metrics.height();
      const QRect leftInk = Ink(left, kInk, bandTop, bandTop + metrics.height());
      const QRect centredInk = Ink(centred, kInk, bandTop, bandTop + metrics.height());
      ASSERT_FALSE(leftInk.isEmpty());
      // Side bearings put the ink a pixel or two off the pen position.
      EXPECT_NEAR(leftInk.left(), x0, 2);
      EXPECT_LE(leftInk.top(), bandTop + metrics.ascent());
      // Integer division drops the fraction towards zero, also for a line that is too wide: 101
      // pixels in a width of 40 give -30, not -31.
      const int shift = (c.width - metrics.horizontalAdvance(lines[i])) / 2;
      for (int y = bandTop; y < bandTop + metrics.height(); ++y) {
        for (int x = 0; x < centred.Width(); ++x) {
          const bool inside = x >= centredRect.left && x < centredRect.right;
          // The column of the left-aligned copy that should appear at x. With a shift of -30 the
          // rectangle's first column shows column 30 of the line, so the line's start is cut off.
          const int from = x - shift;
          if (inside && from < leftRect.left && from >= leftRect.left - kBearing) {
            continue;  // where the left-aligned copy's clip hides a glyph's overhang
          }
          // Columns outside the centred rectangle, or with no source in the left-aligned copy,
          // must show the fill, so this checks the clipping as well as the position.
          const bool fromLeft = inside && from >= leftRect.left && from < left.Width();
          const Rgb expected = fromLeft ? left.GetPixel(from, y) : kFill;
          ASSERT_EQ(centred.GetPixel(x, y), expected) << x << "," << y << " shift " << shift;
        }
      }
      EXPECT_FALSE(centredInk.isEmpty());
    }
    EXPECT_EQ(Ink(left, kInk, top + static_cast<int>(lines.size()) * metrics.height()), QRect())
        << "nothing below the last line";
  }
}

TEST(DrawTextDraw, UnderlinesTheAccessCharacterOnly) {
  const QFont font = SansFont();
  DrawingSurface plain = Surface(font);
  DrawingSurface marked = Surface(font);
  const QFontMetrics metrics(plain.SelectedFont());
  Rect rect{10, 10, 190, 70};
  plain.DrawTextA("Quit", 4, rect, 0);
  marked.DrawTextA("&Quit", 5, rect, 0);

  const int baseline = rect.top + metrics.ascent();
  // The line is as wide as the marked character's advance, not its ink, and at least one pixel
  // thick.
  const QRect underline(rect.left, baseline + metrics.underlinePos(),
                        metrics.horizontalAdvance("Q"), std::max(1, metrics.lineWidth()));
  for (int y = 0; y < plain.Height(); ++y) {
    for (int x = 0; x < plain.Width(); ++x) {
      if (underline.contains(x, y)) {
        ASSERT_EQ(marked.GetPixel(x, y), kInk) << x << "," << y;
      } else {
        // All other pixels must agree, so the marker takes no room and does not shift the letters
        // after it.
        ASSERT_EQ(marked.GetPixel(x, y), plain.GetPixel(x, y)) << x << "," << y;
      }
    }
  }
  // The plain text has no such row: the underline is the marker's, not the glyph's.
  bool fullRow = true;
  for (int x = underline.left(); x <= underline.right(); ++x) {
    fullRow = fullRow && plain.GetPixel(x, underline.top()) == kInk;
  }
  EXPECT_FALSE(fullRow);
}

TEST(DrawTextDraw, UnderlinesTheAccessCharacterOnItsWrappedLine) {
  DrawingSurface surface = Surface(SansFont());
  const QFontMetrics metrics(surface.SelectedFont());
  // Exactly as wide as "Split", which forces the marked word onto the second line.
  Rect rect{10, 10, 10 + metrics.horizontalAdvance("Split"), 70};
  surface.DrawTextA("Split E&xit", 11, rect, DT_WORDBREAK);
  // One line height leads to the second line's top, the ascent to its baseline, and the underline
  // position to the row below that.
  const int underlineY = rect.top + metrics.height() + metrics.ascent() + metrics.underlinePos();
  // The marker has no width, so "x" starts right after "E".
  const int x = rect.left + metrics.horizontalAdvance("E");
  const int width = metrics.horizontalAdvance("x");
  for (int i = x; i < x + width; ++i) EXPECT_EQ(surface.GetPixel(i, underlineY), kInk) << i;
}

TEST(DrawTextDraw, DoubledMarkerUnderlinesNothing) {
  const QFont font = SansFont();
  DrawingSurface doubled = Surface(font);
  DrawingSurface single = Surface(font);
  const QFontMetrics metrics(doubled.SelectedFont());
  Rect rect{10, 10, 190, 70};
  doubled.DrawTextA("Save && Exit", 12, rect, 0);
  single.DrawTextA("Save & Exit", 11, rect, 0);  // a lone "&" before a space marks the space
  const int row = rect.top + metrics.ascent() + metrics.underlinePos();
  // Positions follow the text as shown, with one ampersand after "Save ".
  const int ampersandX = rect.left + metrics.horizontalAdvance("Save ");
  const int ampersandWidth = metrics.horizontalAdvance("&");
  int underRow = 0;
  for (int x = ampersandX; x < ampersandX + ampersandWidth; ++x) {
    underRow += doubled.GetPixel(x, row) == kInk;
  }
  // The ampersand's own glyph may touch this row, so the test rules out a full line instead of
  // asking for no ink.
  EXPECT_LT(underRow, ampersandWidth);
  EXPECT_EQ(Ink(doubled, kInk, row + 1), QRect()) << "nothing below the underline row either";
  // The lone marker is taken out and underlines the space after it, so the two pictures cannot be
  // equal.
  EXPECT_NE(doubled.Image(), single.Image());
}

TEST(AnsiCodePage, ConvertsToCodePage936WithQuestionMarksForTheRest) {
  // A character that the code page lacks becomes one question mark, not one for each unit: the
  // emoji is two UTF-16 units but gives a single "?". The characters around it keep their own two
  // bytes.
  const struct {
    const char8_t* text;
    std::string bytes;
  } cases[] = {
      {u8"Quit", "Quit"},
      {u8"&分割文件", "&\xB7\xD6\xB8\xEE\xCE\xC4\xBC\xFE"},
      {u8"&退出  ", "&\xCD\xCB\xB3\xF6  "},
      {u8"a한b", "a?b"},
      {u8"分😀割", "\xB7\xD6?\xB8\xEE"},
      {u8"", ""},
  };
  for (int round = 0; round < 2; ++round) {  // the second round comes from the cache
    for (const auto& c : cases) {
      EXPECT_EQ(Ansi(c.text), c.bytes) << reinterpret_cast<const char*>(c.text);
    }
  }
  // A null QString must convert like an empty one.
  EXPECT_EQ(ToAnsiCodePage(QString()), "");
}

TEST(FontSubstitutes, StandInFacesAreInstalled) {
  // QFontInfo names the face Qt really found, whereas QFont::family would just repeat the name
  // that was asked for.
  const QString sans = QFontInfo(SansFont()).family();
  EXPECT_TRUE(sans == "Liberation Sans" || sans == "DejaVu Sans") << sans.toStdString();
  EXPECT_TRUE(QFontInfo(SongFont()).family().startsWith("AR PL UMing"))
      << QFontInfo(SongFont()).family().toStdString();
  EXPECT_EQ(QFontInfo(Font{.name = QStringLiteral("Times New Roman")}.ToQFont()).family(),
            QStringLiteral("Liberation Serif"));
}

}  // namespace
}  // namespace platform
