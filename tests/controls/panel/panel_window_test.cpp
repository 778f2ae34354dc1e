// The panel inside a shown window: what it looks like, what a click on it does, and the controls
// placed on it.
#include <QListWidget>
#include <QPainter>
#include <QWindow>

#include "tests/controls/panel/panel_fixture.h"
#include "tests/support/pixel_map.h"

namespace controls::testing {
namespace {

using test_support::CountOf;
using test_support::InkBox;
using test_support::RgbAt;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kTitleLight = 0xCC8C08;
constexpr std::uint32_t kTitleDark = 0x885C08;

platform::PropertyBag CaptionBag(const QString& caption) {
  platform::PropertyBag bag;
  bag.WriteString(u"caption", caption);
  return bag;
}

TEST_F(PanelTest, TheFrameShowsABlueTitleWithWhiteCaptionAroundTheBackColour) {
  AddPanel(CaptionBag(QStringLiteral("Status")));
  ShowWindow();
  QImage shot = Shot();
  ASSERT_EQ(shot.size(), QSize(312, 168));

  EXPECT_EQ(RgbAt(shot, 30, 5), kTitleLight);
  EXPECT_EQ(RgbAt(shot, 30, 15), kTitleDark);
  EXPECT_EQ(RgbAt(shot, 156, 100), kButtonFace) << "the client area shows the back colour";
  EXPECT_EQ(RgbAt(shot, 4, 20), kButtonFace);
  EXPECT_EQ(RgbAt(shot, 307, 159), kButtonFace);
  EXPECT_NE(RgbAt(shot, 3, 100), kButtonFace) << "the left border";
  EXPECT_NE(RgbAt(shot, 308, 100), kButtonFace) << "the right border";
  EXPECT_NE(RgbAt(shot, 156, 160), kButtonFace) << "the bottom border";

  // The caption's white ink lies in the title bar, centred on the panel.
  const QRect title(4, 0, 312 - 4 - 33, 20);  // between the left border and the grip tile
  const QRect ink = InkBox(shot, kWhite, title);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.bottom(), 12) << "one line of text from the top";
  EXPECT_NEAR(ink.left() + ink.right() + 1, 312, 3);
  EXPECT_EQ(CountOf(shot.copy(title), kWhite), CountOf(shot.copy(ink), kWhite));

  panel_->SetBackColor(0x0000FF);  // red
  shot = Shot();
  EXPECT_EQ(RgbAt(shot, 156, 100), 0x0000FFu);
  EXPECT_EQ(RgbAt(shot, 30, 5), kTitleLight);
}

TEST_F(PanelTest, ACaptionLongerThanTheTitleBarIsCentredBehindTheGripAndTheCloseBox) {
  // Far wider than the title bar: centred all the same, running out on both sides.
  AddPanel(CaptionBag(QString(60, QLatin1Char('W'))));
  ShowWindow();
  EXPECT_LT(panel_->PieceNamed(u"lblMe")->Left(), 0);
  const QImage shot = Shot();
  // The grip tile and the close box show their own pictures whole, none of the caption.
  const auto asShot = [&](const char* resource) {
    return QImage(QString::fromLatin1(resource)).convertToFormat(shot.format());
  };
  EXPECT_EQ(shot.copy(291, 0, 21, 20), asShot(":/panel/Image9.xpm"));
  EXPECT_EQ(shot.copy(279, 0, 12, 20), asShot(":/panel/Image8.xpm"));
  // The caption's ink reaches both ends of the visible title bar, as it runs on under the left
  // border and under the grip tile.
  const QRect caption = InkBox(shot, kWhite, {4, 1, 275, 12});
  EXPECT_EQ(caption.left(), 4);
  EXPECT_GE(caption.right(), 275);
}

TEST_F(PanelTest, TheButtonFaceAsBackColourFollowsANewTheme) {
  AddPanel(platform::PropertyBag());
  ShowWindow();
  QPalette theme = QApplication::palette();
  theme.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));
  QApplication::setPalette(theme);
  QApplication::processEvents();
  EXPECT_EQ(RgbAt(Shot(), 156, 100), 0x302010u);
}

TEST_F(PanelTest, TheCloseBoxClosesTheWindowHoldingThePanelAndNoOtherPieceDoesAnything) {
  AddPanel(CaptionBag(QStringLiteral("Status")));
  ShowWindow();
  struct Spot {
    const char* piece;
    QPoint point;
  };
  const Spot spots[] = {
      {"Image1", {30, 5}},    {"lblMe", {156, 5}},    {"Image8", {285, 10}}, {"Image2", {1, 30}},
      {"Image3", {1, 100}},   {"Image6", {310, 100}}, {"Image4", {10, 165}}, {"Image5", {305, 165}},
      {"Image7", {150, 165}}, {"Image10", {150, 80}},
  };
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.piece);
    EXPECT_EQ(panel_->childAt(spot.point), panel_->PieceNamed(QString::fromLatin1(spot.piece)));
    ClickPanelAt(spot.point);
    EXPECT_EQ(window_->closeRequests, 0);
    EXPECT_TRUE(window_->isVisible());
  }

  const QPoint closeBox(300, 10);
  EXPECT_EQ(panel_->childAt(closeBox), panel_->PieceNamed(u"Image9"));
  EXPECT_EQ(panel_->childAt({310, 10}), panel_->PieceNamed(u"Image9")) << "before the border";
  // A press on the box that is let go elsewhere is no click.
  QTest::mousePress(window_->windowHandle(), Qt::LeftButton, {}, closeBox);
  QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, {150, 80});
  EXPECT_EQ(window_->closeRequests, 0);

  ClickPanelAt(closeBox);
  EXPECT_EQ(window_->closeRequests, 1);
  EXPECT_FALSE(window_->isVisible());
}

// The window that holds the panel has no frame of its own: a drag on the drawn title bar moves
// it, and a drag anywhere else does not. Here no window system moves windows, so the window
// follows the pointer itself.
TEST_F(PanelTest, ADragOnTheTitleBarMovesTheWindowAndNowhereElse) {
  AddPanel(CaptionBag(QStringLiteral("Status")));
  ShowWindow();
  const struct {
    const char* piece;
    QPoint press;
    bool moves;
  } drags[] = {
      {"Image1", {30, 5}, true},    {"lblMe", {156, 5}, true},     {"Image8", {285, 10}, true},
      {"Image9", {300, 10}, false}, {"Image10", {150, 80}, false}, {"Image3", {1, 100}, false},
  };
  for (const auto& drag : drags) {
    SCOPED_TRACE(drag.piece);
    ASSERT_EQ(panel_->childAt(drag.press), panel_->PieceNamed(QString::fromLatin1(drag.piece)));
    const QPoint before = window_->pos();
    QWindow* handle = window_->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, drag.press);
    QTest::mouseMove(handle, drag.press + QPoint(40, 30));
    const QPoint expected = drag.moves ? before + QPoint(40, 30) : before;
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->pos() == expected; }))
        << "at " << window_->pos().x() << "," << window_->pos().y();
    // The pointer stays where it is on the screen, which is elsewhere in the moved window.
    QTest::mouseRelease(handle, Qt::LeftButton, {},
                        drag.press + QPoint(40, 30) - (window_->pos() - before));
    EXPECT_EQ(window_->pos(), expected);
    EXPECT_TRUE(window_->isVisible());
    // Back for the next drag, which a drag that outlived its release would move again.
    window_->move(before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->pos() == before; }));
  }
}

TEST_F(PanelTest, ControlsPlacedOnThePanelStandInFrontOfEveryPiece) {
  AddPanel(CaptionBag(QStringLiteral("Status")));
  // The client area's picture is a piece too: the control must cover it as well.
  QImage checker(2, 2, QImage::Format_RGB32);
  checker.fill(Qt::green);
  panel_->SetPicture(platform::Picture::FromImage(platform::PictureKind::kBitmap, checker));
  // Placed over the left border, the title bar and the client area at once.
  auto* list = new QListWidget(panel_);
  list->setGeometry(0, 10, 100, 60);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, QColor(0x11, 0x22, 0x33));
  list->setPalette(palette);
  list->setFrameShape(QFrame::NoFrame);
  ShowWindow();

  for (const QPoint point : {QPoint(1, 12), QPoint(50, 15), QPoint(50, 50)}) {
    EXPECT_EQ(panel_->childAt(point), list->viewport()) << point.x() << "," << point.y();
  }
  const QImage shot = Shot();
  EXPECT_EQ(RgbAt(shot, 1, 12), 0x332211u);
  EXPECT_EQ(RgbAt(shot, 50, 15), 0x332211u);
  EXPECT_EQ(RgbAt(shot, 50, 50), 0x332211u);
  EXPECT_EQ(RgbAt(shot, 150, 50), 0x00FF00u) << "the picture beside the list";
}

TEST_F(PanelTest, TheClientAreaStretchesItsPictureOverTheWholeOfIt) {
  QImage quarters(2, 2, QImage::Format_RGB32);
  quarters.setPixelColor(0, 0, Qt::red);
  quarters.setPixelColor(1, 0, Qt::green);
  quarters.setPixelColor(0, 1, Qt::blue);
  quarters.setPixelColor(1, 1, Qt::white);
  platform::PropertyBag bag;
  bag.WritePicture(u"Picture",
                   platform::Picture::FromImage(platform::PictureKind::kBitmap, quarters));
  AddPanel(bag, {412, 168});
  ShowWindow();
  const QImage shot = Shot();
  // The client area is (4, 20) to (408, 160): four quarters of 202 by 70 pixels.
  EXPECT_EQ(InkBox(shot, 0x0000FF, {4, 20, 404, 140}), QRect(4, 20, 202, 70));
  EXPECT_EQ(InkBox(shot, 0x00FF00, {4, 20, 404, 140}), QRect(206, 20, 202, 70));
  EXPECT_EQ(InkBox(shot, 0xFF0000, {4, 20, 404, 140}), QRect(4, 90, 202, 70));
  EXPECT_EQ(InkBox(shot, 0xFFFFFF, {4, 20, 404, 140}), QRect(206, 90, 202, 70));
}

}  // namespace
}  // namespace controls::testing
