// The preview in-process: reading the options, the shape rule of the image and the button each
// option reaches.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <functional>

#include "desktop/fixed_palette.h"
#include "tests/support/fixed_palette_scope.h"
#include "tests/support/temp_folder.h"
#include "tools/button_preview/button_render.h"
#include "tools/button_preview/preview_options.h"

namespace {

using button_preview::ParseOptions;
using button_preview::ParseOutcome;
using button_preview::PreviewOptions;
using button_preview::PreviewStage;
using controls::StyledButton;

// Builds a complete command line round the given options: the program name in front, as in a real
// argument list, and the --out that a run cannot do without. A refusal is recorded with its
// message, but the options are returned all the same.
PreviewOptions Parsed(QStringList arguments) {
  arguments.prepend(QStringLiteral("button-preview"));
  arguments.append({QStringLiteral("--out"), QStringLiteral("x.png")});
  PreviewOptions options;
  QString message;
  EXPECT_EQ(ParseOptions(arguments, options, message), ParseOutcome::kRun) << message.toStdString();
  return options;
}

// The palette scope is a member, so it is in place before a test's body starts and ends after it.
// Each PreviewStage is local to a body and is therefore gone before the palette scope is.
class ButtonPreviewStage : public ::testing::Test {
 private:
  test_support::FixedPaletteScope palette_;
};

TEST(ButtonPreviewOptions, ReadsColoursAsTheWindowSystemWritesThem) {
  struct Case {
    const char* text;
    platform::ColourValue value;
  };
  // The values reach both ends of what 32 bits hold: the top bit of 0x8000000F must survive, and
  // 4294967295 is the largest unsigned value. Each text goes through --back and --mask, so the two
  // options must read alike.
  for (const Case& colour : {Case{"0x000080FF", 0x000080FFu}, Case{"0X00ff0000", 0x00FF0000u},
                             Case{"255", 255u}, Case{"0100", 100u},  // decimal, not octal
                             Case{"0x8000000F", 0x8000000Fu}, Case{"4294967295", 0xFFFFFFFFu}}) {
    SCOPED_TRACE(colour.text);
    const PreviewOptions options = Parsed({"--back", colour.text, "--mask", colour.text});
    EXPECT_EQ(options.back, colour.value);
    EXPECT_EQ(options.mask, colour.value);
  }
}

TEST(ButtonPreviewOptions, LeavesWhatIsNotGivenToTheNewButton) {
  const PreviewOptions options = Parsed({});
  EXPECT_EQ(options.size, QSize(81, 41));
  // False here means not given, which is different from switched off: with no options the button
  // still uses its mask colour, as a later test shows. The size is the exception, since it always
  // has a value.
  EXPECT_FALSE(options.type || options.scheme || options.back || options.caption ||
               options.fontSize || options.useMask || options.picture);
  EXPECT_FALSE(options.hover || options.focus || options.down || options.disabled ||
               options.isDefault || options.gallery);
}

TEST(ButtonPreviewOptions, HelpIsNoRefusal) {
  PreviewOptions options;
  QString message;
  // The list has no --out, yet the answer is kHelp: a request for help is recognised before the
  // missing output can count against it. The help text comes back in the message.
  EXPECT_EQ(ParseOptions({"button-preview", "--help"}, options, message), ParseOutcome::kHelp);
  EXPECT_TRUE(message.contains("--gallery"));
}

TEST(ButtonPreviewShape, KeepsThePixelsInsideTheShapeAndClearsTheRest) {
  QImage surface(30, 20, QImage::Format_RGB32);
  for (int y = 0; y < surface.height(); ++y) {
    // Each pixel gets a colour of its own, so a copy shifted by even one pixel is noticed. The
    // largest values are 29 * 8 = 232 and 19 * 12 = 228, which fit a channel without wrapping.
    for (int x = 0; x < surface.width(); ++x) surface.setPixel(x, y, qRgb(x * 8, y * 12, 77));
  }
  struct Case {
    const char* name;
    QRegion shape;
    QRegion inside;
  };
  const QRegion whole(0, 0, 30, 20);
  const QRegion ellipse(0, 0, 30, 20, QRegion::Ellipse);
  const QRegion twoParts = QRegion(2, 3, 5, 4) + QRegion(20, 10, 6, 9);
  // The second region is what should remain visible. In the last row the shape covers x from -5 to
  // 14 and y from -5 to 34; cut to the 30x20 surface, that leaves x 0 to 14 and y 0 to 19, a
  // rectangle of 15x20.
  const std::vector<Case> cases = {
      {"an empty shape shows nothing", QRegion(), QRegion()},
      {"the whole rectangle", whole, whole},
      {"ellipse", ellipse, ellipse},
      {"two parts", twoParts, twoParts},
      {"a shape passing the edges", QRegion(-5, -5, 20, 40), QRegion(0, 0, 15, 20)},
  };
  for (const Case& shape : cases) {
    SCOPED_TRACE(shape.name);
    const QImage shaped = button_preview::ShapedCopy(surface, shape.shape);
    ASSERT_EQ(shaped.size(), surface.size());
    for (int y = 0; y < surface.height(); ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const QRgb pixel = shaped.pixel(x, y);
        if (shape.inside.contains(QPoint(x, y))) {
          // An RGB32 surface reads as alpha 255, so equality also demands that the kept pixels are
          // opaque.
          ASSERT_EQ(pixel, surface.pixel(x, y)) << x << ", " << y;
        } else {
          // Only alpha is checked outside the shape; the colour under a transparent pixel is left
          // open.
          ASSERT_EQ(qAlpha(pixel), 0) << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(ButtonPreviewStage, EveryStyleShowsItsSurfaceThroughItsOwnWindowShape) {
  for (int type = 1; type <= 14; ++type) {
    SCOPED_TRACE(type);
    PreviewOptions options = Parsed({"--size", "50x24"});
    options.type = type;
    PreviewStage stage(options);
    const StyledButton& button = stage.Button();
    ASSERT_EQ(button.size(), QSize(50, 24)) << "the see-through look steps aside and back";
    const QImage shot = stage.Shot();
    ASSERT_EQ(shot.size(), button.size());
    // The shape is the button's own region, so this test ties the shot to the button but does not
    // judge whether the shape is right. The reference points into the button and is valid only
    // while the stage lives.
    const QRegion& shape = button.Fields().layout.ButtonRegion;
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const bool inside = shape.contains(QPoint(x, y));
        const QRgb pixel = shot.pixel(x, y);
        // The condition picks the test for the pixel: inside, it must equal the button's surface;
        // outside, it must be fully transparent.
        if (inside ? pixel != button.Surface().pixel(x, y) : qAlpha(pixel) != 0) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(ButtonPreviewStage, EachOptionSetsThePropertyItNames) {
  test_support::TempFolder folder;
  // Width and height differ, so the size check on the loaded picture would notice them swapped.
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString path = QString::fromStdString(folder / "p.png");
  ASSERT_TRUE(picture.save(path));
  struct Case {
    QStringList arguments;
    // Each row brings its own question to the button, since the options end in different
    // properties. Rows with no arguments ask for the defaults, which shows that the option rows
    // really change something.
    std::function<bool(const StyledButton&)> holds;
  };
  const std::vector<Case> cases = {
      {{"--type", "13"}, [](auto& b) { return b.ButtonType() == 13; }},
      {{"--scheme", "4"}, [](auto& b) { return b.ColorScheme() == 4; }},
      {{"--back", "0x123456"}, [](auto& b) { return b.BackColor() == 0x123456u; }},
      {{"--back-over", "0x654321"}, [](auto& b) { return b.BackOver() == 0x654321u; }},
      {{"--fore", "0x0000FF"}, [](auto& b) { return b.ForeColor() == 0xFFu; }},
      {{"--fore-over", "0x00FF00"}, [](auto& b) { return b.ForeOver() == 0xFF00u; }},
      {{"--mask", "0xFF00FF"}, [](auto& b) { return b.MaskColor() == 0xFF00FFu; }},
      {{"--caption", "&Split"}, [](auto& b) { return b.Caption() == "&Split"; }},
      {{}, [](auto& b) { return b.Caption() == "Command1"; }},
      {{"--font", "DejaVu Serif"}, [](auto& b) { return b.FontName() == "DejaVu Serif"; }},
      {{"--font-size", "12"}, [](auto& b) { return b.FontSize() == 12; }},
      {{"--font-size", "9.75"}, [](auto& b) { return b.Font()->size == 9.75; }},
      {{"--bold"}, [](auto& b) { return b.FontBold(); }},
      {{"--effect", "3"}, [](auto& b) { return b.SpecialEffect() == 3; }},
      {{"--soft"}, [](auto& b) { return b.SoftBevel(); }},
      {{"--position", "4"}, [](auto& b) { return b.PicturePosition() == 4; }},
      {{"--picture", path}, [](auto& b) { return b.PictureNormal()->image.size() == QSize(8, 6); }},
      {{"--picture-over", path, "--icon"},
       [](auto& b) { return b.PictureOver() && !b.PictureNormal(); }},
      {{"--use-mask", "0"}, [](auto& b) { return !b.UseMaskColor(); }},
      {{}, [](auto& b) { return b.UseMaskColor() && b.ShowFocusRect() && b.Enabled(); }},
      {{"--grey"}, [](auto& b) { return b.UseGreyscale(); }},
      {{"--checkbox", "--value"}, [](auto& b) { return b.CheckBoxBehaviour() && b.Value(); }},
      {{"--no-focus-rect"}, [](auto& b) { return !b.ShowFocusRect(); }},
      {{"--disabled"}, [](auto& b) { return !b.Enabled() && !b.isEnabled(); }},
  };
  for (const Case& option : cases) {
    SCOPED_TRACE(option.arguments.join(' ').toStdString());
    // A new stage for every row keeps one option's setting from leaking into the next check.
    PreviewStage stage(Parsed(option.arguments));
    EXPECT_TRUE(option.holds(stage.Button()));
  }
}

TEST_F(ButtonPreviewStage, ShowsTheLookAskedForAndTheHostAgrees) {
  struct Case {
    QStringList arguments;
    bool over, focus, down, displayAsDefault;
  };
  // The four flags are checked separately because one option can raise more than one of them:
  // --focus also makes the button the default, while --default gives it no focus. The combined row
  // shows that hover, down and default do not cancel each other.
  const std::vector<Case> cases = {
      {{}, false, false, false, false},
      {{"--hover"}, true, false, false, false},
      {{"--focus"}, false, true, false, true},  // the focused button is the default one
      {{"--down"}, false, false, true, false},
      {{"--default"}, false, false, false, true},
      {{"--hover", "--down", "--default"}, true, false, true, true},
      {{"--checkbox", "--value"}, false, false, true, false},  // a toggle that is on shows down
  };
  for (const Case& look : cases) {
    SCOPED_TRACE(look.arguments.join(' ').toStdString());
    PreviewStage stage(Parsed(look.arguments));
    const controls::ButtonFields& fields = stage.Button().Fields();
    EXPECT_EQ(platform::IsSet(fields.input.IsOver), look.over);
    EXPECT_EQ(platform::IsSet(fields.input.HasFocus), look.focus);
    EXPECT_EQ(fields.input.LastState, look.down ? controls::StateDown : controls::StateUp);
    EXPECT_EQ(stage.Button().AmbientDisplayAsDefault(), look.displayAsDefault);
  }
}

TEST_F(ButtonPreviewStage, ThePicturesOptionsShowInTheShot) {
  // A blue square in a frame of the default mask colour, in the middle of a button with no
  // caption.
  test_support::TempFolder folder;
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(QColor(0xC0, 0xC0, 0xC0));
  // The square covers 2 to 7 both ways, 6 * 6 = 36 of the 100 pixels, which leaves 64 for the
  // frame. The counts below rest on these numbers.
  for (int y = 2; y < 8; ++y) {
    for (int x = 2; x < 8; ++x) picture.setPixel(x, y, qRgb(0x20, 0x60, 0xA0));
  }
  const std::string path = folder / "p.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(path)));
  // Counts exact matches, alpha included, so a blended or transparent pixel does not count.
  const auto count = [](const QImage& shot, QRgb colour) {
    int found = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) found += shot.pixel(x, y) == colour;
    }
    return found;
  };
  const QString file = QString::fromStdString(path);
  const QStringList fixed = {"--picture", file, "--caption", "", "--scheme", "3"};
  const QImage plain = PreviewStage(Parsed(fixed)).Shot();
  // Exactly 36 means the picture is drawn one to one with nothing over it; the empty caption in
  // the arguments keeps text from covering it.
  EXPECT_EQ(count(plain, qRgb(0x20, 0x60, 0xA0)), 36);
  const QImage grey = PreviewStage(Parsed(fixed + QStringList{"--grey"})).Shot();
  // The grey is weighted by brightness: 0.299 * 32 + 0.587 * 96 + 0.114 * 160 is about 84, which
  // is 0x54. A plain average would give 96, or 0x60.
  EXPECT_EQ(count(grey, qRgb(0x54, 0x54, 0x54)), 36);
  // The fixed scheme's face is the mask colour too, so the frame shows on a white face only.
  const QStringList onWhite = {"--picture", file, "--caption", "",
                               "--scheme",  "2",  "--back",    "0xFFFFFF"};
  const QImage masked = PreviewStage(Parsed(onWhite)).Shot();
  // The count runs over the whole button, so it stays 0 only while neither the face nor the bevel
  // uses this grey in the chosen scheme.
  EXPECT_EQ(count(masked, qRgb(0xC0, 0xC0, 0xC0)), 0);
  const QImage unmasked = PreviewStage(Parsed(onWhite + QStringList{"--use-mask", "0"})).Shot();
  // With the mask off, the whole frame is drawn: the 100 pixels of the picture less the 36 of the
  // square.
  EXPECT_EQ(count(unmasked, qRgb(0xC0, 0xC0, 0xC0)), 100 - 36);
}

}  // namespace
