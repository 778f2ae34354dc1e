// Standard controls as the builder makes them, painted headless.
#include "desktop/form_builder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "desktop/fixed_palette.h"
#include "tests/support/caught_error.h"
#include "tests/support/pixel_map.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::RgbAt;

// A frame without a caption, the window's top edge hiding its top, with a label inside.
constexpr const char* kDesign = R"({
  "form": {"name": "frmPlain", "settings": {"clientWidth": 1500, "clientHeight": 900,
                                            "backColor": "0x00C0C0C0"}},
  "controls": [
    {"name": "Frame1", "kind": "Frame", "container": "frmPlain",
     "left": 0, "top": -120, "width": 1200, "height": 900, "settings": {"backColor": "0x00C0C0C0"}},
    {"name": "Label1", "kind": "Label", "container": "Frame1",
     "left": 150, "top": 300, "width": 900, "height": 255,
     "settings": {"caption": "<b>bold</b> & more", "foreColor": "0x00800000"}}
  ]
})";

// Builds kDesign afresh for each test, in a window that is never shown: the tests read the
// controls by name or grab the window's pixels.
class FormBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The palette belongs to the whole application, so the old one is kept for TearDown to put
    // back; otherwise later tests in the same process would paint with this one.
    savedPalette_ = QApplication::palette();
    QApplication::setPalette(platform::FixedPalette());
    controls_ = platform::BuildForm(
        window_, platform::ParseFormDesign(QByteArray(kDesign), QStringLiteral("frmPlain.json")),
        {});
  }
  void TearDown() override { QApplication::setPalette(savedPalette_); }

  QWidget window_;
  platform::FormControls controls_;

 private:
  QPalette savedPalette_;
};

TEST_F(FormBuilderTest, ACaptionlessFrameIsAnEtchedGrooveOnItsOwnColour) {
  const auto& frame = controls_.Get<QGroupBox>(QStringLiteral("Frame1"));
  // The design measures in units of 15 to a pixel: -120 becomes -8, 1200 becomes 80 and 900
  // becomes 60. The frame's top eight rows therefore fall outside the window.
  ASSERT_EQ(frame.geometry(), QRect(0, -8, 80, 60));
  const QImage shown = window_.grab().toImage();
  const QPalette palette = frame.palette();
  // The groove's colours are read from the frame's own palette, since they follow from its
  // backColor and are not fixed numbers.
  const auto dark = platform::ToRgb(palette.color(QPalette::Dark));
  const auto light = platform::ToRgb(palette.color(QPalette::Light));
  // Left, right and bottom edges, each a dark line beside a light one.
  EXPECT_EQ(RgbAt(shown, 0, 30), dark);
  EXPECT_EQ(RgbAt(shown, 1, 30), light);
  // The frame is 80 wide from x = 0, so its last two columns are 78 and 79.
  EXPECT_EQ(RgbAt(shown, 78, 30), dark);
  EXPECT_EQ(RgbAt(shown, 79, 30), light);
  // The frame starts at -8 and is 60 high, so its last two rows are 50 and 51.
  EXPECT_EQ(RgbAt(shown, 40, 50), dark);
  EXPECT_EQ(RgbAt(shown, 40, 51), light);
  // Inside, the frame's colour untinted; beside it, the window's.
  const QRect inside(2, 0, 76, 10);
  // The rectangle starts at x = 2, past the two groove columns, and its 76 columns stop before 78.
  // Its ten rows lie above the label, so every pixel has to be the background.
  EXPECT_EQ(test_support::CountOf(shown.copy(inside), 0xC0C0C0), inside.width() * inside.height());
  // x = 90 is right of the frame, which ends at 79, and still within the window, which is 1500 /
  // 15 = 100 wide.
  EXPECT_EQ(RgbAt(shown, 90, 30), 0xC0C0C0u);
}

// Finds the caption and the groove's top line by their pixels rather than at fixed places, because
// the font decides how tall and wide the caption is.
TEST(FormBuilderFrame, ACaptionSitsOnTheTopLineOfTheGrooveOverTheWindowsColour) {
  const QPalette saved = QApplication::palette();
  QApplication::setPalette(platform::FixedPalette());
  constexpr const char* design = R"({
    "form": {"name": "frmCaptioned", "settings": {"clientWidth": 3000, "clientHeight": 1500,
                                                  "backColor": "0x00C0C0C0"}},
    "controls": [
      {"name": "Frame1", "kind": "Frame", "container": "frmCaptioned",
       "left": 150, "top": 150, "width": 2400, "height": 1050, "settings": {"caption": "Size"}}
    ]
  })";
  QWidget window;
  const platform::FormControls controls = platform::BuildForm(
      window, platform::ParseFormDesign(QByteArray(design), QStringLiteral("frmCaptioned.json")),
      {});
  const auto& frame = controls.Get<QGroupBox>(QStringLiteral("Frame1"));
  ASSERT_EQ(frame.geometry(), QRect(10, 10, 160, 70));
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPalette palette = frame.palette();
  const auto dark = platform::ToRgb(palette.color(QPalette::Dark));
  const auto light = platform::ToRgb(palette.color(QPalette::Light));
  // The caption's pixels: whatever is neither the window's colour nor the groove's.
  QRect ink;
  // Each pixel of another colour widens the rectangle, which ends as the smallest box around the
  // whole caption.
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const auto pixel = RgbAt(shown, x, y);
      if (pixel != 0xC0C0C0u && pixel != dark && pixel != light) ink |= QRect(x, y, 1, 1);
    }
  }
  ASSERT_FALSE(ink.isEmpty()) << "the caption is drawn";
  // The groove's top line runs through the caption, right of it, and nowhere above it.
  int line = -1;
  // Column 150 is inside the frame, which spans 10 to 169, and well right of so short a caption.
  // The search goes down from the frame's top and stops at the first dark pixel, so it finds the
  // top line and not the bottom one.
  for (int y = 10; y < 80 && line < 0; ++y) {
    if (RgbAt(shown, 150, y) == dark) line = y;
  }
  ASSERT_GE(line, 0) << "no top line";
  EXPECT_LT(ink.top(), line) << "the caption starts above the line";
  EXPECT_GT(ink.bottom(), line) << "and ends below it";
  EXPECT_GE(ink.left(), 10 + 4) << "a little way in from the left edge";
  // The pixel just left of the caption, on the line's own row, has the window's colour: the line
  // breaks off before the text and does not run up against it.
  EXPECT_EQ(RgbAt(shown, ink.left() - 1, line), 0xC0C0C0u) << "a gap in the line at the caption";
  for (int y = 10; y < line; ++y) {
    EXPECT_EQ(RgbAt(shown, 150, y), 0xC0C0C0u) << "above the line, at " << y;
  }
  // Inside the groove, below the caption, the window's colour untinted.
  const QRect inside(12, ink.bottom() + 1, 156, 78 - (ink.bottom() + 1));
  // Two pixels of groove are left out on each side: x runs from 10 + 2 for 160 - 4 columns, and
  // the rows stop before 78, where the bottom edge's two lines begin.
  EXPECT_EQ(test_support::CountOf(shown.copy(inside), 0xC0C0C0), inside.width() * inside.height());
  QApplication::setPalette(saved);
}

TEST_F(FormBuilderTest, ALabelShowsItsCaptionAsWritten) {
  const auto& label = controls_.Get<QLabel>(QStringLiteral("Label1"));
  // QLabel's default is to guess the format, and it would take this caption for rich text and show
  // a bold word without its tags.
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(label.text(), "<b>bold</b> & more");
}

// A picture of distinct pixels, so that any smoothing shows.
QImage Checkers(int side, QRgb one, QRgb other) {
  // Pixels with an odd x + y get `one` and the rest `other`, so the top left corner is `other` and
  // no two neighbours in a row or column are alike.
  QImage picture(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) picture.setPixel(x, y, (x + y) % 2 != 0 ? one : other);
  }
  return picture;
}

TEST(FormBuilderIcon, OnADenserScreenTheIconsPixelsAreBlocksAndAListedSizeGoesFirst) {
  const test_support::TempFolder folder;
  const QString small = QString::fromStdString(folder / "icon-4.png");
  const QString large = QString::fromStdString(folder / "icon-8.png");
  // The two pictures share no colour, so any pixel tells which file it came from, and PNG loses
  // nothing, so the colours can be compared exactly.
  ASSERT_TRUE(Checkers(4, 0xFFFF0000, 0xFF0000FF).save(small));
  ASSERT_TRUE(Checkers(8, 0xFF00FF00, 0xFF000000).save(large));
  const QString design = QStringLiteral(R"({"form": {"name": "frmIcon", "settings": {
      "clientWidth": 600, "clientHeight": 600, "icon": "%1|%2"}}, "controls": []})")
                             .arg(large, small);
  QWidget window;
  platform::BuildForm(window, platform::ParseFormDesign(design.toUtf8(), "frmIcon.json"), {});
  const QIcon icon = window.windowIcon();

  // The picture used is the largest that divides evenly into the pixels needed. 4 at 2.0 needs 8
  // and takes the 8 as it is; 8 at 3.0 needs 24 and makes each of its pixels a block of 3; 4 at
  // 3.0 needs 12, which 8 does not divide, so the 4 is used in blocks of 3.
  const struct {
    int logical;
    qreal ratio;
    int fromSide;  // the listed picture it is made of
  } cases[] = {{4, 1.0, 4}, {8, 1.0, 8}, {4, 2.0, 8}, {8, 2.0, 8}, {8, 3.0, 8}, {4, 3.0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.logical) + " at " + std::to_string(c.ratio));
    const QImage shown = icon.pixmap(QSize(c.logical, c.logical), c.ratio).toImage();
    const int side = static_cast<int>(c.logical * c.ratio);
    ASSERT_EQ(shown.size(), QSize(side, side));
    const QImage source =
        c.fromSide == 4 ? Checkers(4, 0xFFFF0000, 0xFF0000FF) : Checkers(8, 0xFF00FF00, 0xFF000000);
    // With side 24 from the picture of 8, a block is 3 pixels wide, so shown pixels 0 to 2 all
    // come from source pixel 0. Smoothing would mix neighbours and fail the comparison.
    const int block = side / c.fromSide;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        ASSERT_EQ(shown.pixel(x, y), source.pixel(x / block, y / block)) << x << "," << y;
      }
    }
  }
}

}  // namespace

namespace {

// A design that the builder cannot make stops with "Invalid file format", saying where and why,
// so a window never opens with a control missing or misplaced.
// Qt's frame on Wayland offers maximize on every window, and a compositor that finds a maximized
// window at its own size ends the program; a design with no maximize button never stays so.
TEST(FormBuilderMaximize, OnlyADesignWithAMaximizeButtonStaysMaximized) {
  const struct {
    const char* settings;
    bool maximizable;
  } cases[] = {
      {R"("clientWidth": 1500, "clientHeight": 900)", false},
      {R"("clientWidth": 1500, "clientHeight": 900, "borderStyle": "fixedDialog")", false},
      {R"("clientWidth": 1500, "clientHeight": 900, "maxButton": true)", true},
  };
  for (const auto& c : cases) {
    const QByteArray design = QByteArray(R"({"form": {"name": "frmSized", "settings": {)") +
                              c.settings + R"(}}, "controls": []})";
    QWidget window;
    platform::BuildForm(window, platform::ParseFormDesign(design, QStringLiteral("frmSized.json")),
                        {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Qt::WindowState larger : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
      // The window has a handle only once it has been created on the platform, which is why it is
      // shown first. The state is set on the handle, beneath the widget, as a change that does not
      // come from the program's own code would be.
      QWindow& handle = *window.windowHandle();
      handle.setWindowStates(larger);
      if (c.maximizable) {
        // Events run before the check, so that a reset waiting in the queue would have its chance
        // to show.
        QCoreApplication::processEvents();
        EXPECT_EQ(handle.windowStates(), larger) << c.settings;
        // Back to the normal state, so that full screen is tried from there and not from
        // maximized.
        handle.setWindowStates(Qt::WindowNoState);
      } else {
        // The state may be undone only in a later turn of the event loop, so the test waits for
        // it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return handle.windowStates() == Qt::WindowNoState; }))
            << c.settings;
        // 1500 / 15 = 100 and 900 / 15 = 60: the window is back at its design's size, and that is
        // also the most the platform is told it may have.
        EXPECT_EQ(window.size(), QSize(100, 60)) << c.settings;
        EXPECT_EQ(handle.maximumSize(), QSize(100, 60)) << c.settings;
      }
    }
  }
}

TEST(FormBuilderRefuses, ADesignItCannotMakeNamingTheControl) {
  struct Case {
    const char* control;
    const char* expected;
  };
  // `expected` is looked for inside the description, so it may be just its beginning: the third
  // case asks only that the control be named.
  const Case cases[] = {
      {R"({"name": "Thing1", "kind": "Gadget", "container": "frmBad"})",
       "frmBad.json, control 'Thing1' is of the unknown kind 'Gadget'"},
      {R"({"name": "Label1", "kind": "Label", "container": "frmBad",
           "settings": {"alignment": "middle"}})",
       "frmBad.json, control 'Label1': 'alignment' must be"},
      {R"({"name": "Text1", "kind": "TextBox", "container": "frmBad",
           "settings": {"foreColor": "blue"}})",
       "frmBad.json, control 'Text1'"},
  };
  // The control's text is joined to the shared position below: that part already opens the object,
  // so `control + 1` skips the control's own brace.
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.control);
    // Every control has a place; what is wrong is in the rest.
    const QByteArray design = QByteArray(R"({"form": {"name": "frmBad"}, "controls": [)") +
                              R"({"left": 0, "top": 0, "width": 150, "height": 150, )" +
                              (refused.control + 1) + "]}";
    QWidget window;
    // Parsing and building both run inside the call, so the error may come from either step.
    const platform::Error error = test_support::CaughtError(
        [&] { platform::BuildForm(window, platform::ParseFormDesign(design, "frmBad.json"), {}); });
    EXPECT_EQ(error.number(), platform::errors::kInvalidFileFormat);
    EXPECT_NE(error.description().find(refused.expected), std::string::npos) << error.description();
  }

  // A window whose code asks for a control its design lacks stops the same way.
  QWidget window;
  // An empty design builds without error; it is the later Get that fails, and its message must
  // name the control asked for.
  const platform::FormControls controls =
      platform::BuildForm(window,
                          platform::ParseFormDesign(
                              R"({"form": {"name": "frmEmpty"}, "controls": []})", "frmEmpty.json"),
                          {});
  const platform::Error missing = test_support::CaughtError([&] { controls.Get<QLabel>("lblMe"); });
  EXPECT_EQ(missing.number(), platform::errors::kInvalidFileFormat);
  EXPECT_NE(missing.description().find("lblMe"), std::string::npos);
}

}  // namespace
