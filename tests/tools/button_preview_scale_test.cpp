// button-preview at a device pixel ratio of 2, as the real program writes it: every look of every
// style is the one-to-one look enlarged, pixel for pixel, except the caption (and the oval's
// edge), which is drawn at the device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "controls/button/style_names.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tools/button_preview/gallery.h"

namespace {

constexpr int kOvalRow = controls::StyleOval - controls::StyleFramedBevel;
const QSize kCell(81, 41);

class ButtonPreviewScale : public ::testing::Test {
 protected:
  // The gallery at the scale, with the extra arguments; a failed run fails the test.
  QImage Gallery(const std::string& scale, std::vector<std::string> arguments) {
    const std::string name = "gallery-" + scale + "-" + std::to_string(++runs_) + ".png";
    arguments.insert(arguments.begin(), {"--gallery", "--scale", scale, "--out", name});
    const test_support::ProgramResult result =
        test_support::RunProgram(BUTTON_PREVIEW, arguments, folder_.path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QImage(QString::fromStdString(folder_ / name)).convertToFormat(QImage::Format_ARGB32);
  }

  test_support::TempFolder folder_;
  int runs_ = 0;
};

TEST_F(ButtonPreviewScale, TheImageHasTheSurfacesDevicePixels) {
  const struct {
    std::vector<std::string> arguments;
    QSize size;
  } cases[] = {
      {{"--scale", "2"}, QSize(162, 82)},
      {{"--scale=3"}, QSize(243, 123)},
      {{"--scale", "1.5"}, QSize(81, 41)},  // drawn at the whole ratio below
      {{"--scale", "2.5", "--size", "20x10"}, QSize(40, 20)},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"--out", "one.png"});
    const test_support::ProgramResult result =
        test_support::RunProgram(BUTTON_PREVIEW, arguments, folder_.path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(QImage(QString::fromStdString(folder_ / "one.png")).size(), c.size)
        << c.arguments.front();
  }
}

// The cell of a row and column, in the image's pixels at the scale.
QRect Cell(int row, int column, int n) {
  return {button_preview::GalleryCellOrigin(row, column, kCell) * n, kCell * n};
}

// The logical pixels of the cell, relative to it, where the two images differ.
QRect ChangedBox(const QImage& a, const QImage& b, const QRect& cell, int n) {
  QRect box;
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      if (a.pixel(cell.topLeft() + QPoint(x, y)) != b.pixel(cell.topLeft() + QPoint(x, y)))
        box |= QRect(x / n, y / n, 1, 1);
    }
  }
  return box;
}

TEST_F(ButtonPreviewScale, AtRatioTwoEveryLookIsTheOneToOneLookInBlocksButItsCaption) {
  const QImage plain1 = Gallery("1", {"--caption", ""});
  const QImage plain2 = Gallery("2", {"--caption", ""});
  const QImage captioned1 = Gallery("1", {});
  const QImage captioned2 = Gallery("2", {});
  ASSERT_EQ(plain2.size(), plain1.size() * 2);
  ASSERT_EQ(captioned2.size(), captioned1.size() * 2);

  for (int row = 0; row < button_preview::kGalleryRows; ++row) {
    for (int column = 0; column < button_preview::kGalleryColumns; ++column) {
      SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
      const QRect one = Cell(row, column, 1);
      const QRect two = Cell(row, column, 2);
      // Where the caption draws, at either density, with a pixel round it for the effects.
      const QRect caption =
          (ChangedBox(plain1, captioned1, one, 1) | ChangedBox(plain2, captioned2, two, 2))
              .adjusted(-1, -1, 1, 1);
      int wrong = 0;
      int wrongShape = 0;
      for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x) {
          const QRgb fine = captioned2.pixel(two.topLeft() + QPoint(x, y));
          const QRgb block = captioned1.pixel(one.topLeft() + QPoint(x / 2, y / 2));
          // The window shape is in whole blocks for every style, the oval's included.
          if (qAlpha(fine) != qAlpha(block)) ++wrongShape;
          if (row == kOvalRow || caption.contains(x / 2, y / 2)) continue;
          if (fine != block) ++wrong;
        }
      }
      EXPECT_EQ(wrongShape, 0);
      EXPECT_EQ(wrong, 0);
    }
  }
}

// The columns, in device pixels, where the caption's ink (what the caption changes) starts or
// ends along a row.
std::set<int> CaptionEdges(const QImage& plain, const QImage& captioned, const QRect& cell) {
  std::set<int> edges;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left() + 1; x <= cell.right(); ++x) {
      const bool ink = plain.pixel(x, y) != captioned.pixel(x, y);
      const bool before = plain.pixel(x - 1, y) != captioned.pixel(x - 1, y);
      if (ink != before) edges.insert(x - cell.left());
    }
  }
  return edges;
}

TEST_F(ButtonPreviewScale, CaptionInkHasEdgesAtDevicePixelsInTheColoursOfTheOneToOneCaption) {
  const QImage plain1 = Gallery("1", {"--caption", ""});
  const QImage plain2 = Gallery("2", {"--caption", ""});
  const QImage captioned1 = Gallery("1", {"--caption", "分割 &Split"});
  const QImage captioned2 = Gallery("2", {"--caption", "分割 &Split"});
  for (int row = 0; row < button_preview::kGalleryRows; ++row) {
    for (int column = 0; column < button_preview::kGalleryColumns; ++column) {
      SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
      const QRect one = Cell(row, column, 1);
      const QRect two = Cell(row, column, 2);
      const QRect box1 = ChangedBox(plain1, captioned1, one, 1);
      const QRect box2 = ChangedBox(plain2, captioned2, two, 2);
      // A look that shows no caption shows none at either density.
      EXPECT_EQ(box1.isEmpty(), box2.isEmpty());
      if (box1.isEmpty()) continue;
      const std::set<int> edges = CaptionEdges(plain2, captioned2, two);
      EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [](int x) { return x % 2 == 1; }))
          << "every edge of the caption lies between blocks";
      // The same colours as the one-to-one caption: no smoothing, no colour of its own.
      std::set<QRgb> colours1;
      std::set<QRgb> colours2;
      for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
          colours1.insert(captioned1.pixel(one.topLeft() + QPoint(x, y)));
      }
      for (int y = 0; y < two.height(); ++y) {
        for (int x = 0; x < two.width(); ++x)
          colours2.insert(captioned2.pixel(two.topLeft() + QPoint(x, y)));
      }
      EXPECT_EQ(colours2, colours1);
      // In the same place: the caption's box at ratio 2 is the one-to-one box, give or take a
      // pixel where a finer glyph reaches past a coarse one.
      EXPECT_LE((box1.topLeft() - box2.topLeft()).manhattanLength(), 2);
      EXPECT_LE((box1.bottomRight() - box2.bottomRight()).manhattanLength(), 2);
    }
  }
}

}  // namespace
