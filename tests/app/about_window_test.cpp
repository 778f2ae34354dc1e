// The About window as the user meets it: built from its design data, shown headless, clicked
// through Qt's own input path, with the desktop's services stood in for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/frm_about.h"
#include "app/product.h"
#include "controls/button/styled_button.h"
#include "desktop/fixed_palette.h"
#include "desktop/picture_label.h"
#include "desktop/qt_colour.h"
#include "desktop/services.h"
#include "tests/app/stand_in_services.h"
#include "tests/support/caught_error.h"
#include "tests/support/named_control.h"
#include "tests/support/patience.h"
#include "tests/support/pixel_map.h"

namespace app {
namespace {

using platform::Rgb;
using test_support::NamedControl;

// Rgb holds red in its lowest byte and blue in its third, as kRed and kBlue show, so 0x800000 is a
// dark blue.
constexpr Rgb kDesignAddressColour = 0x800000;
constexpr Rgb kRed = 0x0000FF;
constexpr Rgb kBlue = 0xFF0000;

// Adjacent literals join without line breaks, so the message is expected as one unbroken
// paragraph, compared character for character.
const QString kDisclaimer = QStringLiteral(
    "This software is AS IS without warranty of any kind. While every possible care is taken, to "
    "ensure that the software is efficient and bug free. The developer does not hold himself "
    "responsible for any damage or data loss as a result of using or distributing this software. "
    "In no event will Morvath be liable for any damages, however caused and regardless of the "
    "theory of liability, arising out of the use of or inability to use the software.");

// Reads the label's palette rather than its pixels, so a new colour counts as soon as it is set,
// without waiting for a repaint.
Rgb TextColour(const QLabel& label) {
  return platform::ToRgb(label.palette().color(QPalette::WindowText));
}

// A shown About window with the message box and the browser replaced by recorders.
class AboutWindowTest : public ::testing::Test {
 protected:
  // The old palette has to be saved before the fixed one replaces it, since the application's
  // palette outlives the test. If the owner does not appear, the fatal assertion skips the test
  // body, but TearDown still puts the palette back.
  void SetUp() override {
    savedPalette_ = QApplication::palette();
    QApplication::setPalette(platform::FixedPalette());
    owner_.setGeometry(200, 150, 640, 420);
    owner_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  }

  void TearDown() override { QApplication::setPalette(savedPalette_); }

  // A new About window shown without blocking, active and ready for input.
  std::unique_ptr<frmAbout> ShowAbout() {
    // The window has both a Qt parent and a unique_ptr. That is no double delete: a widget
    // destroyed first takes itself off its parent's list of children, and the pointer is a local
    // that goes before owner_ does.
    auto about = std::make_unique<frmAbout>(&owner_);
    about->show();
    about->activateWindow();
    // Focus and activation come through the event loop, hence the wait. It is an EXPECT because
    // ASSERT macros need a function returning void.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == about.get(); }));
    return about;
  }

  // The window's controls, found by their names.
  static QLabel& Label(const frmAbout& about, const char* name) {
    return NamedControl<QLabel>(about, QString::fromLatin1(name));
  }
  static controls::StyledButton& OkButton(const frmAbout& about) {
    return NamedControl<controls::StyledButton>(about, QStringLiteral("cClose"));
  }
  static QGroupBox& Frame(const frmAbout& about) {
    return NamedControl<QGroupBox>(about, QStringLiteral("Frame1"));
  }

  // Mouse events below go to the native window, which wants window coordinates. The control must
  // be a descendant of the window for mapTo to work.
  static QPoint InWindow(const frmAbout& about, const QWidget& control, QPoint local) {
    return control.mapTo(&about, local);
  }
  // Sent to the window handle, not to the control, so Qt itself looks up which widget lies under
  // the point. A control that is covered or misplaced would miss the press.
  static void Press(frmAbout& about, const QWidget& control) {
    QTest::mousePress(about.windowHandle(), Qt::LeftButton, {},
                      InWindow(about, control, control.rect().center()));
  }
  // Takes its own point, in the control's coordinates, so that a release can land outside the
  // control that was pressed.
  static void Release(frmAbout& about, const QWidget& control, QPoint local) {
    QTest::mouseRelease(about.windowHandle(), Qt::LeftButton, {}, InWindow(about, control, local));
  }
  static void Click(frmAbout& about, const QWidget& control) {
    QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                      InWindow(about, control, control.rect().center()));
  }
  static void DoubleClick(frmAbout& about, const QWidget& control) {
    QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {},
                       InWindow(about, control, control.rect().center()));
  }

  // Parent of the About windows. The tests keep those windows in locals, so they are gone before
  // this member is destroyed.
  QWidget owner_;
  testing::StandInServices services_;

 private:
  QPalette savedPalette_;
};

TEST_F(AboutWindowTest, LoadingSetsTheProductTextsAndTheCaption) {
  const auto about = ShowAbout();
  EXPECT_EQ(Label(*about, "lblAppNameVer").text(), "Varnek Filesplit version :  1.0  Build :  0");
  EXPECT_EQ(about->windowTitle(), "About Varnek Filesplit");
  EXPECT_EQ(Label(*about, "lblURL").text(), QString::fromUtf8(product::kWebAddress));
  EXPECT_EQ(Label(*about, "lblmail").text(), QString::fromUtf8(product::kMailAddress));
  EXPECT_EQ(Label(*about, "lblcopy").text(), QString::fromUtf8(product::kRightsNotice));

  // The web address must be one the desktop's browser opens.
  const QUrl address(Label(*about, "lblURL").text(), QUrl::StrictMode);
  // StrictMode rejects a malformed address instead of mending it. Validity alone is not enough,
  // because text without a scheme can still parse as a relative address; the scheme and host are
  // therefore checked too.
  EXPECT_TRUE(address.isValid());
  EXPECT_EQ(address.scheme(), "http");
  EXPECT_FALSE(address.host().isEmpty());
}

TEST_F(AboutWindowTest, EveryTextSetAtLoadFitsItsLabel) {
  const auto about = ShowAbout();
  for (const char* name : {"lblAppNameVer", "lblmail", "lblURL", "lblcopy"}) {
    SCOPED_TRACE(name);
    const QLabel& label = Label(*about, name);
    // Measured with the label's own font, in the same units as its width. In a label 289 wide, a
    // text that advances 289 passes and one of 290 fails.
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.width());
  }
}

TEST_F(AboutWindowTest, ThePictureHasItsOwnDrawingForDenserScreens) {
  const auto about = ShowAbout();
  const auto* picture = about->findChild<platform::PictureLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(picture, nullptr);
  const QImage once(QStringLiteral(":/forms/about.png"));
  // QImage's comparison also fails on differing formats, so both sides are brought to RGB32 and
  // just the pixels decide.
  EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            once.convertToFormat(QImage::Format_RGB32))
      << "one device pixel to a pixel shows the picture itself";
  EXPECT_TRUE(picture->hasScaledContents());
  for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
    const QPixmap& shown = picture->PictureFor(ratio);
    // The denser drawing is twice 221 by 178 and serves the ratios in between as well: 1.25 gets
    // the full 442 by 356, not a size of its own.
    EXPECT_EQ(shown.size(), QSize(442, 356)) << ratio;
    // The layout must not change with the drawing: 442 / 2 = 221 and 356 / 2 = 178, so the pixmap
    // has to carry a device pixel ratio of 2.
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(221, 178)) << ratio;
  }
  // Asked after the denser ratios, so a picture wrongly kept from those calls would show up here.
  EXPECT_EQ(picture->PictureFor(1.0).size(), QSize(221, 178));
}

TEST_F(AboutWindowTest, IsAFixedGreyDialogOwnedByItsWindow) {
  const auto about = ShowAbout();
  EXPECT_EQ(about->size(), QSize(426, 193));
  // Equal limits are what keep the user from resizing the window.
  EXPECT_EQ(about->minimumSize(), about->maximumSize());
  EXPECT_EQ(about->parentWidget(), &owner_);
  ASSERT_NE(about->windowHandle(), nullptr);
  EXPECT_EQ(about->windowHandle()->transientParent(), owner_.windowHandle())
      << "the window system hears whose window it is";
  EXPECT_EQ(about->windowType(), Qt::Dialog);
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(platform::ToRgb(about->palette().color(QPalette::Window)), 0xC0C0C0u);
  const QList<QSize> iconSizes = about->windowIcon().availableSizes();
  EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));
  EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
}

TEST_F(AboutWindowTest, TheFrameCoversTheWindowAndHoldsEveryControl) {
  const auto about = ShowAbout();
  const QGroupBox& frame = Frame(*about);
  EXPECT_EQ(frame.parentWidget(), about.get());
  // The frame starts 8 pixels above the window and ends at its bottom edge: -8 + 201 = 193.
  // Positions inside the frame are thus 8 more than in the window; the picture's top, 48 here, is
  // at 40 there.
  EXPECT_EQ(frame.geometry(), QRect(0, -8, 425, 201));
  EXPECT_TRUE(frame.title().isEmpty());
  EXPECT_TRUE(frame.autoFillBackground());
  EXPECT_EQ(platform::ToRgb(frame.palette().color(QPalette::Window)), 0xC0C0C0u);

  const QLabel& image = Label(*about, "Image1");
  EXPECT_EQ(image.parentWidget(), &frame);
  EXPECT_EQ(image.geometry(), QRect(8, 48, 121, 115));
  EXPECT_TRUE(image.hasScaledContents());
  // The pixmap keeps its full size though the label is 121 by 115; scaling happens when the label
  // paints.
  EXPECT_EQ(image.pixmap().size(), QSize(221, 178));

  const controls::StyledButton& button = OkButton(*about);
  EXPECT_EQ(button.parentWidget(), &frame);
  EXPECT_EQ(button.geometry(), QRect(352, 160, 65, 33));
}

struct LabelCase {
  const char* name;
  QRect geometry;  // pixels, within the frame
  const char* family;
  int pixelSize;
  bool bold;
  bool underline;
  // Same byte order as the constants above: 0x004040 is equal red and green with no blue, a dark
  // olive.
  Rgb colour;
  Qt::Alignment alignment;
};

// The base fixture is already a Test, so WithParamInterface adds just the parameter; deriving from
// TestWithParam as well would bring in a second Test base.
class AboutLabelTest : public AboutWindowTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AboutLabelTest, HasItsDesignPlaceFontAndColour) {
  const LabelCase& expected = GetParam();
  const auto about = ShowAbout();
  const QLabel& label = Label(*about, expected.name);
  EXPECT_EQ(label.parentWidget(), &Frame(*about));
  EXPECT_EQ(label.geometry(), expected.geometry);
  // QFont::family gives the name that was requested, not the font found for it, so this holds on a
  // machine without these fonts.
  EXPECT_EQ(label.font().family(), expected.family);
  // pixelSize is -1 for a font set in points, so the design's fonts must be set in pixels.
  EXPECT_EQ(label.font().pixelSize(), expected.pixelSize);
  EXPECT_EQ(label.font().bold(), expected.bold);
  EXPECT_EQ(label.font().underline(), expected.underline);
  EXPECT_FALSE(label.font().italic());
  EXPECT_EQ(TextColour(label), expected.colour);
  // The mask drops the vertical flags, which are not checked here.
  EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
  EXPECT_FALSE(label.autoFillBackground()) << "a label lets the frame's grey show through";
  // Plain text keeps Qt from reading characters in the label as markup.
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

// The last argument names each case after its control. GoogleTest needs such names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Labels, AboutLabelTest,
                         ::testing::Values(LabelCase{"lblAppNameVer",
                                                     {8, 16, 409, 25},
                                                     "Times New Roman",
                                                     20,
                                                     true,
                                                     false,
                                                     0x400000,
                                                     Qt::AlignHCenter},
                                           LabelCase{"lblmail",
                                                     {128, 75, 289, 17},
                                                     "MS Sans Serif",
                                                     13,
                                                     false,
                                                     true,
                                                     0x800000,
                                                     Qt::AlignHCenter},
                                           LabelCase{"lblURL",
                                                     {128, 112, 289, 17},
                                                     "Microsoft Sans Serif",
                                                     12,
                                                     false,
                                                     true,
                                                     0x800000,
                                                     Qt::AlignHCenter},
                                           // The window's own font.
                                           LabelCase{"lblcopy",
                                                     {8, 176, 289, 17},
                                                     "MS Sans Serif",
                                                     11,
                                                     false,
                                                     false,
                                                     0x004040,
                                                     Qt::AlignLeft}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, TheOkButtonIsTheGreySoftBevelButtonAndHasTheFocus) {
  const auto about = ShowAbout();
  const controls::StyledButton& button = OkButton(*about);
  // Qt reports a focus widget once the window is active, which ShowAbout has waited for.
  EXPECT_EQ(QApplication::focusWidget(), &button);
  EXPECT_EQ(button.ButtonType(), 4);
  EXPECT_EQ(button.Caption(), "&OK");
  EXPECT_EQ(button.toolTip(), "Close");
  EXPECT_EQ(button.ColorScheme(), 1);
  EXPECT_EQ(button.BackColor(), 0x808080u);
  // Blue and green without red in this byte order: a teal.
  EXPECT_EQ(button.ForeOver(), 0x808000u);
  EXPECT_TRUE(button.Enabled());
}

// Pressing an address turns it red, releasing turns it blue; only the web address opens.
struct AddressCase {
  const char* name;
  // Whether a release over the label hands its text to the browser service.
  bool opens;
};

class AboutAddressTest : public AboutWindowTest,
                         public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AboutAddressTest, PressTurnsItRedAndReleaseBlue) {
  const auto about = ShowAbout();
  QLabel& label = Label(*about, GetParam().name);
  // Checked first and fatally: the later colours prove a change only if the label starts from
  // neither of them.
  ASSERT_EQ(TextColour(label), kDesignAddressColour);

  Press(*about, label);
  EXPECT_EQ(TextColour(label), kRed);
  EXPECT_TRUE(services_.openedAddresses.isEmpty())
      << "the address opens on the release, not the press";

  Release(*about, label, label.rect().center());
  EXPECT_EQ(TextColour(label), kBlue);
  // Comparing the whole list also catches an address opened twice.
  EXPECT_EQ(services_.openedAddresses,
            GetParam().opens ? QStringList{label.text()} : QStringList{});
  EXPECT_TRUE(services_.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, AboutAddressTest,
                         ::testing::Values(AddressCase{"lblURL", true},
                                           AddressCase{"lblmail", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWindowTest, ReleasingAwayFromTheWebAddressDoesNotOpenIt) {
  const auto about = ShowAbout();
  QLabel& label = Label(*about, "lblURL");
  Press(*about, label);
  // For a label 289 by 17 the point is (144, 37), on bare frame below it. Qt still sends the
  // release to the label, which took the press, so the colour changes while the position decides
  // against opening.
  Release(*about, label, {label.width() / 2, label.height() + 20});
  EXPECT_EQ(TextColour(label), kBlue);
  EXPECT_TRUE(services_.openedAddresses.isEmpty());
}

// A double click brings two releases over the label, yet the browser must be asked once.
TEST_F(AboutWindowTest, ADoubleClickOnTheWebAddressOpensItOnce) {
  const auto about = ShowAbout();
  DoubleClick(*about, Label(*about, "lblURL"));
  EXPECT_EQ(services_.openedAddresses, QStringList{QString::fromUtf8(product::kWebAddress)});
  EXPECT_EQ(TextColour(Label(*about, "lblURL")), kBlue);
}

TEST_F(AboutWindowTest, OnlyADoubleClickOnTheNoticeShowsTheDisclaimer) {
  const auto about = ShowAbout();
  Click(*about, Label(*about, "lblcopy"));
  EXPECT_TRUE(services_.messages.empty());

  // QTest dates each click's release a double-click interval on, so the next click starts afresh
  // without waiting for one to pass.
  DoubleClick(*about, Label(*about, "lblcopy"));
  // Fatal, because the lines below index the first message.
  ASSERT_EQ(services_.messages.size(), 1u);
  EXPECT_EQ(services_.messages[0].text, kDisclaimer);
  EXPECT_EQ(services_.messages[0].title, "Varnek Filesplit");
  EXPECT_EQ(services_.messages[0].icon, platform::MessageIcon::kInformation);
  EXPECT_EQ(services_.messages[0].owner, about.get());
  EXPECT_TRUE(services_.openedAddresses.isEmpty());
}

TEST_F(AboutWindowTest, TheOkButtonEndsTheModalShowingCentredOnTheOwner) {
  frmAbout about(&owner_);
  bool wasModal = false;
  QPoint centre;
  // exec() blocks until the dialog closes, so the click is queued beforehand and runs inside
  // exec's own event loop. Modality and position are read before the click, as neither can be
  // observed once the window has closed.
  QTimer::singleShot(0, &about, [&] {
    wasModal = QApplication::activeModalWidget() == &about;
    centre = about.frameGeometry().center();
    Click(about, OkButton(about));
  });
  // Should the button fail to close the window, the test fails rather than waiting for ever.
  bool rescued = false;
  // Naming the dialog as context cancels the timer when the dialog is destroyed. After a normal
  // close it therefore cannot fire into a dead window or the test's dead locals.
  QTimer::singleShot(test_support::kPatienceMs, &about, [&] {
    rescued = true;
    about.reject();
  });
  about.exec();
  EXPECT_FALSE(rescued);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(about.isVisible());
  // Allows for rounding: a height of 193 within 420 leaves 227 to share, and half a pixel cannot
  // be placed. The one pixel covers both axes together.
  EXPECT_LE((centre - owner_.frameGeometry().center()).manhattanLength(), 1);
}

TEST_F(AboutWindowTest, EachShowingStartsFromTheDesignColours) {
  {
    const auto first = ShowAbout();
    Click(*first, Label(*first, "lblURL"));
    Click(*first, Label(*first, "lblmail"));
    ASSERT_EQ(TextColour(Label(*first, "lblURL")), kBlue);
    ASSERT_EQ(TextColour(Label(*first, "lblmail")), kBlue);
    // The first window is closed and then destroyed at the end of this scope, so a colour could
    // reach the second one just through state that outlives a window.
    first->close();
  }
  const auto second = ShowAbout();
  EXPECT_EQ(TextColour(Label(*second, "lblURL")), kDesignAddressColour);
  EXPECT_EQ(TextColour(Label(*second, "lblmail")), kDesignAddressColour);
}

TEST_F(AboutWindowTest, ThePictureFillsItsPlaceOnTheGreyBackground) {
  const auto about = ShowAbout();
  // Window coordinates are used below as pixel positions in this image, which holds at a device
  // pixel ratio of 1.
  const QImage shown = about->grab().toImage();
  // Bare frame between the two addresses, and between the web address and the OK button.
  for (const QRect bare : {QRect(131, 86, 290, 17), QRect(131, 124, 210, 26)}) {
    // In window rows the mail label ends at 83, the web label spans 104 to 120 and the button
    // starts at 152, so rows 86 to 102 and 124 to 149 are free. The first area must count 290 * 17
    // = 4930 grey pixels.
    EXPECT_EQ(test_support::CountOf(shown.copy(bare), 0xC0C0C0), bare.width() * bare.height());
  }

  const QLabel& image = Label(*about, "Image1");
  const QRect place(image.mapTo(about.get(), QPoint(0, 0)), image.size());
  // The aspect ratio is ignored because the place, 121 by 115, is squarer than the picture, 221 by
  // 178, and the label stretches it to fit.
  const QImage expected = QImage(QStringLiteral(":/forms/about.png"))
                              .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
  int worst = 0;
  for (int y = 0; y < place.height(); ++y) {
    for (int x = 0; x < place.width(); ++x) {
      const QRgb want = expected.pixel(x, y);
      const QRgb got = shown.pixel(place.left() + x, place.top() + y);
      // Keeps the largest difference found in a single channel, not a sum or a mean, so one bad
      // pixel is enough to fail: 200 wanted and 197 shown gives 3, over the limit of 2.
      worst = std::max({worst, std::abs(qRed(want) - qRed(got)),
                        std::abs(qGreen(want) - qGreen(got)), std::abs(qBlue(want) - qBlue(got))});
    }
  }
  EXPECT_LE(worst, 2) << "the picture, scaled to its place, is what the window shows there";
}

}  // namespace
}  // namespace app
