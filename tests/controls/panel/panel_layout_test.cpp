// Where the resize puts each piece of the frame, in twips and on screen.
#include <QFontInfo>
#include <cmath>
#include <vector>

#include "tests/controls/panel/panel_fixture.h"

namespace controls::testing {
namespace {

struct PiecePlace {
  const char* piece;
  float left;
  float top;
  float width;
  float height;
};

// Every image piece at the design size, 4680 x 2520 twips.
const std::vector<PiecePlace> kDesignLayout = {
    {"Image9", 4365, 0, 315, 300},    {"Image8", 4185, 0, 180, 300}, {"Image2", 0, 0, 60, 645},
    {"Image5", 4350, 2400, 330, 120}, {"Image4", 0, 2400, 345, 120}, {"Image3", 0, 0, 60, 2520},
    {"Image7", 0, 2400, 4680, 120},   {"Image6", 4620, 0, 60, 2520}, {"Image1", 0, 0, 4680, 300},
    {"Image10", 60, 300, 4560, 2100},
};

// Where a place in whole pixels' worth of twips lies on screen.
QRect OnScreen(const PiecePlace& place) {
  const auto pixels = [](float twips) { return static_cast<int>(twips) / kTwipsPerPixel; };
  return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

platform::PropertyBag CaptionBag(const QString& caption) {
  platform::PropertyBag bag;
  bag.WriteString(u"Caption", caption);
  return bag;
}

TEST_F(PanelTest, TheDesignSizeLaysEveryPieceOutAsDesigned) {
  AddPanel(CaptionBag(QStringLiteral("Status")), {312, 168});
  ShowWindow();
  for (const PiecePlace& place : kDesignLayout) {
    SCOPED_TRACE(place.piece);
    const Piece& piece = PieceOf(place.piece);
    EXPECT_EQ(piece.Left(), place.left);
    EXPECT_EQ(piece.Top(), place.top);
    EXPECT_EQ(piece.Width(), place.width);
    EXPECT_EQ(piece.Height(), place.height);
    // Whole twips of 15 land on whole pixels.
    EXPECT_EQ(piece.geometry(), OnScreen(place));
  }
  const Piece& caption = PieceOf("lblMe");
  EXPECT_GT(caption.Width(), 0);
  EXPECT_EQ(caption.Left(), 2340 - caption.Width() / 2);
  EXPECT_EQ(caption.Top(), 0);
}

TEST_F(PanelTest, TheCaptionIsOneLineOfBoldTitleTextAsWideAsItsText) {
  FramedPanel& panel = AddPanel(CaptionBag(QStringLiteral("Status")));
  ShowWindow();
  const Piece& caption = PieceOf("lblMe");
  EXPECT_EQ(caption.Height(), 195);
  const QFontInfo face(caption.font());
  EXPECT_TRUE(face.family() == "Liberation Sans" || face.family() == "DejaVu Sans")
      << face.family().toStdString();
  EXPECT_TRUE(face.bold());
  EXPECT_EQ(face.pixelSize(), 11);  // 8.25 points at 96 dots per inch

  const float shortWidth = caption.Width();
  panel.SetCaption(QStringLiteral("Status of the split"));
  EXPECT_GT(caption.Width(), shortWidth);
  EXPECT_EQ(std::fmod(caption.Width(), kTwipsPerPixel), 0) << "whole pixels wide";
  EXPECT_EQ(caption.Height(), 195);
}

// Widening moves what hangs on the right edge by the same amount, stretches what spans the panel,
// leaves the left-hand pieces where they are and moves the centre of the caption by half.
TEST_F(PanelTest, WideningMovesTheRightHandPiecesAndRecentresTheCaption) {
  AddPanel(CaptionBag(QStringLiteral("Status")), {312, 168});
  ShowWindow();
  std::vector<PiecePlace> before;
  for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
                           "Image8", "Image9", "Image10", "lblMe"}) {
    const Piece& piece = PieceOf(name);
    before.push_back({name, piece.Left(), piece.Top(), piece.Width(), piece.Height()});
  }

  constexpr float kWider = 3000;  // 200 pixels
  ResizeTwips(4680 + 3000, 2520);

  struct Change {
    const char* piece;
    float left;
    float width;
  };
  const std::vector<Change> changes = {
      {"Image1", 0, kWider},  {"Image2", 0, 0},         {"Image3", 0, 0},
      {"Image4", 0, 0},       {"Image5", kWider, 0},    {"Image6", kWider, 0},
      {"Image7", 0, kWider},  {"Image8", kWider, 0},    {"Image9", kWider, 0},
      {"Image10", 0, kWider}, {"lblMe", kWider / 2, 0},
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].piece);
    const Piece& piece = PieceOf(changes[i].piece);
    EXPECT_EQ(piece.Left() - before[i].left, changes[i].left);
    EXPECT_EQ(piece.Width() - before[i].width, changes[i].width);
    EXPECT_EQ(piece.Top(), before[i].top);
    EXPECT_EQ(piece.Height(), before[i].height);
  }
  EXPECT_EQ(PieceOf("Image3").Left(), 0);
  EXPECT_EQ(PieceOf("Image8").Left() + PieceOf("Image8").Width(), PieceOf("Image9").Left())
      << "the grip tile ends where the close box begins";
}

TEST_F(PanelTest, ACaptionWrittenAfterTheLastResizeKeepsItsLeftEdgeUntilTheNext) {
  FramedPanel& panel = AddPanel(CaptionBag(QStringLiteral("Splitting")));
  ShowWindow();
  const Piece& caption = PieceOf("lblMe");
  const float left = caption.Left();

  panel.SetCaption(QStringLiteral("Log _ status"));
  EXPECT_EQ(caption.Left(), left);
  EXPECT_EQ(caption.geometry().left(), std::lrint(left / kTwipsPerPixel));

  ResizeTwips(4680, 2535);  // any new size lays the frame out again
  EXPECT_EQ(caption.Left(), 2340 - caption.Width() / 2);
  EXPECT_NE(caption.Left(), left);
}

// Below 420 twips the client area would be given a negative height; it keeps its last one,
// and every other piece is still placed for the new size.
TEST_F(PanelTest, APanelTooLowForItsFrameKeepsTheClientHeightAndPlacesTheRest) {
  AddPanel(CaptionBag(QStringLiteral("Status")), {312, 168});
  ShowWindow();
  ResizeTwips(6000, 300);
  EXPECT_EQ(PieceOf("Image10").Height(), 2100);
  EXPECT_EQ(PieceOf("Image10").Width(), 6000 - 120) << "the steps after the refused one still ran";
  EXPECT_EQ(PieceOf("Image10").Top(), 300);
  EXPECT_EQ(PieceOf("Image5").Top(), 180);
  EXPECT_EQ(PieceOf("Image5").Left(), 6000 - 330);
  EXPECT_EQ(PieceOf("Image7").Top(), 180);
  EXPECT_EQ(PieceOf("Image7").Width(), 6000);
  EXPECT_EQ(PieceOf("Image3").Height(), 300);
  EXPECT_EQ(PieceOf("Image6").Height(), 300);
  EXPECT_EQ(PieceOf("Image9").Left(), 6000 - 315);
  EXPECT_EQ(PieceOf("lblMe").Left(), 3000 - PieceOf("lblMe").Width() / 2);

  ResizeTwips(90, 2520);  // and too narrow: the client area keeps its width this time
  EXPECT_EQ(PieceOf("Image10").Width(), 6000 - 120);
  EXPECT_EQ(PieceOf("Image10").Height(), 2100);
  EXPECT_EQ(PieceOf("Image9").Left(), 90 - 315) << "positions may go negative";
}

}  // namespace
}  // namespace controls::testing
