// button-preview as a person runs it: the real program in a temporary folder, its PNG read back.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <string>
#include <vector>

#include "desktop/region.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tools/button_preview/gallery.h"

namespace {

using test_support::ProgramResult;

// Each test gets its own fixture and so its own empty folder. The program runs with that folder as
// its working directory, which is why a bare name after --out is found again through Path or
// folder_.
class ButtonPreviewRun : public ::testing::Test {
 protected:
  ProgramResult Run(std::vector<std::string> arguments) {
    return test_support::RunProgram(BUTTON_PREVIEW, arguments, folder_.path());
  }
  // Runs with --out NAME and reads what was written; a failed run fails the test.
  QImage Render(const std::string& name, std::vector<std::string> arguments) {
    // The arguments are a copy, so the caller's case table stays as it was.
    arguments.insert(arguments.begin(), {"--out", name});
    const ProgramResult result = Run(arguments);
    // ASSERT cannot be used in a function that returns a value, so a failed run goes on to return
    // a null image. The failure is already recorded, and callers that index pixels by their own
    // coordinates check the size first.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    QImage image(QString::fromStdString(folder_ / name));
    EXPECT_FALSE(image.isNull()) << name << " is no PNG";
    return image.convertToFormat(QImage::Format_ARGB32);
  }
  std::string Path(const std::string& name) const { return folder_ / name; }

  // How many pixels of the sheet's cell differ from the button rendered alone with the
  // arguments; the sheet shows through where the button's shape leaves it.
  int WrongPixels(const QImage& sheet, int row, int column,
                  const std::vector<std::string>& arguments) {
    // The bottom left pixel stands for the bare sheet, so it has to stay clear of labels and
    // buttons.
    const QRgb background = sheet.pixel(0, sheet.height() - 1);
    // Every call overwrites cell.png, which is harmless because the image is read into memory
    // before the next run.
    const QImage button = Render("cell.png", arguments);
    const QPoint origin = button_preview::GalleryCellOrigin(row, column, button.size());
    // If Render failed, the button is 0x0 and the count stays 0; the test then fails by what
    // Render recorded, not by this result.
    int wrong = 0;
    for (int y = 0; y < button.height(); ++y) {
      for (int x = 0; x < button.width(); ++x) {
        const QRgb pixel = button.pixel(x, y);
        const QRgb expected = qAlpha(pixel) == 0 ? background : pixel;
        if (sheet.pixel(origin + QPoint(x, y)) != expected) ++wrong;
      }
    }
    return wrong;
  }

  test_support::TempFolder folder_;
};

QRegion WithoutPixels(QRegion region, const std::vector<QPoint>& pixels) {
  for (const QPoint& pixel : pixels) region -= QRegion(pixel.x(), pixel.y(), 1, 1);
  return region;
}

// The shapes as a person sees them on the screen, written out independently of the button.
QRegion ExpectedShape(int type, QSize size) {
  // These are the last column and row, not the size: an 81x41 button has r = 80 and b = 40.
  const int r = size.width() - 1;
  const int b = size.height() - 1;
  const QRegion whole(0, 0, size.width(), size.height());
  switch (type) {
    case 1: return WithoutPixels(whole, {{0, 0}, {r, 0}, {0, b}, {r, b}});
    // Each corner loses its own pixel and the neighbour along either side, 12 pixels in all. At
    // 81x41 the top right corner loses (79, 0), (80, 0) and (80, 1).
    case 3:
      return WithoutPixels(whole, {{0, 0},
                                   {1, 0},
                                   {0, 1},
                                   {r - 1, 0},
                                   {r, 0},
                                   {r, 1},
                                   {0, b},
                                   {1, b},
                                   {0, b - 1},
                                   {r - 1, b},
                                   {r, b},
                                   {r, b - 1}});
    case 13: return platform::CreateEllipticRgn(0, 0, size.width(), size.height());
    // A full rectangle holds for type 2, the only other type the caller passes. Types 4, 5 and 14
    // have empty shapes at the tiny sizes tested below, so they need cases of their own before
    // they can be used here.
    default: return whole;
  }
}

TEST_F(ButtonPreviewRun, WritesThePngAtTheButtonsSize) {
  struct Case {
    std::vector<std::string> arguments;
    QSize size;
  };
  const std::vector<Case> cases = {
      {{}, {81, 41}},  // a new button's size
      {{"--size", "120x30"}, {120, 30}},
      {{"--size", "1x1"}, {1, 1}},
      {{"--size", "200x17", "--type", "13"}, {200, 17}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // A separate file name for each case keeps an image left by an earlier run from passing for
    // this one.
    const QImage image = Render("size" + std::to_string(i) + ".png", cases[i].arguments);
    EXPECT_EQ(image.size(), cases[i].size);
  }
}

TEST_F(ButtonPreviewRun, IsOpaqueInsideTheWindowShapeAndTransparentOutside) {
  struct Case {
    int type;
    QSize size;
  };
  const std::vector<Case> cases = {{1, {81, 41}},  {3, {81, 41}}, {13, {81, 41}},
                                   {13, {40, 60}}, {2, {81, 41}}, {3, {30, 20}}};
  for (const Case& shape : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << shape.type << " at " << shape.size.width()
                                      << "x" << shape.size.height());
    const std::string size =
        std::to_string(shape.size.width()) + "x" + std::to_string(shape.size.height());
    const QImage image =
        Render("shape.png", {"--type", std::to_string(shape.type), "--size", size});
    // The loops below follow the image's own size, so a wrong size must stop the test here; a null
    // image would otherwise be compared over no pixels at all.
    ASSERT_EQ(image.size(), shape.size);
    const QRegion expected = ExpectedShape(shape.type, shape.size);
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int alpha = qAlpha(image.pixel(x, y));
        // Only 255 and 0 are accepted, so a softened, half transparent edge counts as wrong.
        const int wanted = expected.contains(QPoint(x, y)) ? 255 : 0;
        // The increment runs only for a mismatch, so the total stays exact for the check after the
        // loops while just the first five are printed.
        if (alpha != wanted && ++wrong <= 5) {
          ADD_FAILURE() << "alpha " << alpha << " at (" << x << ", " << y << "), not " << wanted;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(ButtonPreviewRun, IsTransparentAllOverWhereTheWindowShapeIsEmpty) {
  // Too small for its cut or rounded corners, the button's window shows nothing.
  struct Case {
    int type;
    const char* size;
  };
  // Style 1 at 2x2 shows why these are empty: its cut takes (0, 0), (1, 0), (0, 1) and (1, 1),
  // which is every pixel there is.
  const std::vector<Case> cases = {{1, "1x1"}, {1, "2x2"},  {3, "1x1"},  {3, "2x2"}, {4, "1x1"},
                                   {4, "2x2"}, {14, "1x1"}, {14, "2x2"}, {5, "1x1"}, {5, "2x1"}};
  for (const Case& shape : cases) {
    SCOPED_TRACE(::testing::Message() << "style " << shape.type << " at " << shape.size);
    const QImage image =
        Render("empty.png", {"--type", std::to_string(shape.type), "--size", shape.size});
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << ", " << y;
      }
    }
  }
}

TEST_F(ButtonPreviewRun, PaintsTheFaceInTheSchemeOrTheColourGiven) {
  struct Case {
    std::vector<std::string> arguments;
    QRgb face;  // #RRGGBB
  };
  // The argument has red in its low byte, while the expected face has it in the high one.
  // 0x000080FF is thus red FF, green 80, blue 00, which reads FF8000; decimal 16711680 is
  // 0xFF0000, which is pure blue.
  const std::vector<Case> cases = {
      {{"--scheme", "3"}, 0xC0C0C0},
      {{"--scheme", "1"}, 0xECE9D8},  // the fixed palette's button face
      {{}, 0xECE9D8},
      {{"--scheme", "2", "--back", "0x000080FF"}, 0xFF8000},  // 0x00BBGGRR
      {{"--scheme", "2", "--back", "16711680"}, 0x0000FF},    // decimal: blue
      {{"--scheme", "2", "--back", "0x80000014"}, 0xFFFFFF},  // system colour 20
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    std::vector<std::string> arguments = cases[i].arguments;
    arguments.insert(arguments.end(), {"--caption", "&Split"});
    const QImage image = Render("face.png", arguments);
    // The sample points below are fixed and fit only this size. They lie in pairs mirrored about
    // the centre (40, 20), such as (12, 20) and (68, 20), so both sides of the caption are
    // covered.
    ASSERT_EQ(image.size(), QSize(81, 41));
    // Beside the caption, inside any bevel or focus frame.
    for (const QPoint point : {QPoint(12, 20), QPoint(18, 14), QPoint(68, 20), QPoint(62, 26)}) {
      // The table leaves alpha out, so it is added here, and a transparent pixel of the right
      // colour still fails.
      EXPECT_EQ(image.pixel(point), 0xFF000000 | cases[i].face)
          << "at (" << point.x() << ", " << point.y() << ")";
    }
  }
}

TEST_F(ButtonPreviewRun, RefusesABadArgumentWithExitStatus2AndSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // Each message is a fragment that must occur in the error output, not the whole text. An option
  // refused for its value is named as option, space, value, even when it was given with an equals
  // sign, as in --scale=two.
  const std::vector<Case> cases = {
      {{"--out", "x.png", "--type", "15"}, "--type 15"},
      {{"--out", "x.png", "--type", "0"}, "--type 0"},
      {{"--out", "x.png", "--scheme", "five"}, "--scheme five"},
      {{"--out", "x.png", "--size", "0x10"}, "--size 0x10"},
      {{"--out", "x.png", "--size", "81"}, "--size 81"},
      {{"--out", "x.png", "--back", "0xZZ"}, "--back 0xZZ"},
      {{"--out", "x.png", "--fore", "-1"}, "--fore -1"},
      {{"--out", "x.png", "--mask", "0x100000000"}, "--mask 0x100000000"},
      {{"--out", "x.png", "--use-mask", "2"}, "--use-mask 2"},
      {{"--out", "x.png", "--font-size", "0"}, "--font-size 0"},
      {{"--out", "x.png", "--effect", "4"}, "--effect 4"},
      {{"--out", "x.png", "--scale", "0"}, "--scale 0"},
      {{"--out", "x.png", "--scale", "9"}, "--scale 9"},
      {{"--out", "x.png", "--scale=two"}, "--scale two"},
      {{"--out", "x.png", "--position", "5"}, "--position 5"},
      {{"--out", "x.png", "--picture", "missing.png"}, "File not found"},
      {{"--out", "x.png", "--picture-over", "x.txt"}, "--picture-over x.txt"},
      {{"--out", "x.png", "--bogus"}, "bogus"},
      {{"--out", "x.png", "stray"}, "stray"},
      {{"--out", "x.png", "--type"}, "type"},
      {{"--type", "3"}, "--out"},
  };
  // This file exists but holds no image, so its case tests the content, whereas missing.png tests
  // the absent file.
  test_support::WriteFile(Path("x.txt"), "no picture here");
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.message);
    const ProgramResult result = Run(refused.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(refused.message), std::string::npos) << result.err;
    // The cases share one folder, so an x.png written by one refused run would also fail every
    // case after it.
    EXPECT_FALSE(test_support::Exists(Path("x.png")));
  }
}

TEST_F(ButtonPreviewRun, FailsWithExitStatus1WhenThePngCannotBeWritten) {
  // The arguments are well formed here and only the writing fails, which is what separates status
  // 1 from the 2 of a refusal.
  const ProgramResult result = Run({"--out", Path("no-such-folder/x.png")});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
}

TEST_F(ButtonPreviewRun, HelpShowsEveryOptionAndSucceeds) {
  const ProgramResult result = Run({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  // Eight options are sampled. Help is looked for on standard output, while refusals are looked
  // for on standard error.
  for (const char* option : {"--out", "--gallery", "--type", "--back-over", "--picture-over",
                             "--use-mask", "--no-focus-rect", "--default"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

TEST_F(ButtonPreviewRun, GalleryHolds14StylesAndAPictureRowIn6LooksBesideTheirLabels) {
  for (const QSize cell : {QSize(81, 41), QSize(60, 30)}) {
    const std::string size = std::to_string(cell.width()) + "x" + std::to_string(cell.height());
    SCOPED_TRACE(size);
    const QImage sheet = Render("gallery.png", {"--gallery", "--size", size});
    EXPECT_EQ(sheet.size(), button_preview::GallerySize(cell));
    // The layout is spelled out in numbers so that a change inside GallerySize cannot go
    // unnoticed. For 81x41 cells it gives 150 + 6 * 89 = 684 by 24 + 15 * 49 = 759.
    EXPECT_EQ(sheet.size(), QSize(150 + 6 * (cell.width() + 8), 24 + 15 * (cell.height() + 8)));
  }
}

TEST_F(ButtonPreviewRun, GalleryCellsAreTheButtonsOfTheirStyleAndLookOnTheSheet) {
  const QImage sheet = Render("gallery.png", {"--gallery", "--scheme", "3"});
  struct Case {
    int row, column;
    std::vector<std::string> arguments;
  };
  // Rows count from 0, so a style stands in the row one below its number: type 13 is row 12. The
  // six cases touch each column once: plain, hover, focus, default, down, disabled.
  const std::vector<Case> cases = {
      {12, 0, {"--type", "13"}},          {0, 5, {"--type", "1", "--disabled"}},
      {2, 4, {"--type", "3", "--down"}},  {13, 1, {"--type", "14", "--hover"}},
      {6, 2, {"--type", "7", "--focus"}}, {13, 3, {"--type", "14", "--default"}},
  };
  for (const Case& cell : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << cell.row << ", column " << cell.column);
    std::vector<std::string> arguments = cell.arguments;
    // The lone button needs the scheme the sheet was drawn in, or its colours would differ
    // throughout. Neither run gives a size, so both use the default one.
    arguments.insert(arguments.end(), {"--scheme", "3"});
    EXPECT_EQ(WrongPixels(sheet, cell.row, cell.column, arguments), 0);
  }
}

TEST_F(ButtonPreviewRun, TheGallerysLastRowShowsTheClassicLookWithThePictureGiven) {
  QImage picture(12, 12, QImage::Format_RGB32);
  picture.fill(QColor(0x20, 0x60, 0xA0));
  ASSERT_TRUE(picture.save(QString::fromStdString(Path("p.png"))));
  const QImage sheet = Render("gallery.png", {"--gallery", "--picture", Path("p.png")});
  // Row 14 follows the fourteen styles in rows 0 to 13. Columns 0 and 4 are its plain and pressed
  // looks.
  for (const auto& [column, look] : {std::pair{0, ""}, std::pair{4, "--down"}}) {
    SCOPED_TRACE(look);
    std::vector<std::string> arguments = {"--type",      "2",         "--picture",
                                          Path("p.png"), "--caption", "&Split"};
    // The plain look adds nothing; passing its empty text on would hand the program an extra
    // argument.
    if (*look != 0) arguments.emplace_back(look);
    EXPECT_EQ(WrongPixels(sheet, 14, column, arguments), 0);
  }
}

}  // namespace
