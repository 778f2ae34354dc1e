// Where the caption and the picture go, measured with real fonts.
#include <QFontMetrics>

#include "tests/controls/button/button_fixture.h"

namespace controls::testing {
namespace {

using platform::Rect;

platform::FontRef MakeFont(const QString& name, double points, bool bold = false) {
  auto font = std::make_shared<platform::Font>();
  font->name = name;
  font->size = points;
  font->bold = bold;
  return font;
}

PictureRef SquarePicture(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  return platform::Picture::FromImage(platform::PictureKind::kBitmap, image);
}

class ButtonLayoutTest : public ButtonWindowTest {
 protected:
  // A font whose lines are 13 pixels high and a caption of it 40 pixels wide, found among the
  // installed faces, as the worked layout assumes them.
  bool FindThirteenByForty(platform::FontRef& font, QString& caption) {
    // Tries each size of a face until its lines are 13 high, then mixes a wide letter with "i"
    // until the text is exactly 40 wide. With an "n" of 7 pixels and an "i" of 3, one "n" and
    // eleven "i" give 7 + 33 = 40. On failure the caption is untouched, but the font holds the
    // last one tried.
    for (const QString& face : {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}) {
      for (int pixels = 8; pixels <= 16; ++pixels) {
        // Three quarters of a point per pixel, the ratio at 96 dots per inch: 12 pixels are asked
        // for as 9 points.
        font = MakeFont(face, pixels * 0.75);
        const QFontMetrics metrics(font->ToQFont());
        if (metrics.height() != 13) continue;
        for (const QString& letter : {QStringLiteral("n"), QStringLiteral("x")}) {
          for (int wide = 0; wide <= 8; ++wide) {
            for (int narrow = 0; narrow <= 20; ++narrow) {
              const QString text = letter.repeated(wide) + QStringLiteral("i").repeated(narrow);
              if (metrics.horizontalAdvance(text) == 40) {
                caption = text;
                return true;
              }
            }
          }
        }
      }
    }
    return false;
  }

  // Each call adds another button of 100 by 30 at the same place, so a case does not inherit the
  // layout of the one before. The position is set last, when font, caption and picture are already
  // there.
  PaintableButton& LaidOutButton(const QString& caption, platform::FontRef font, int position,
                                 PictureRef picture) {
    PaintableButton& button = AddNewButton<PaintableButton>({10, 10, 100, 30});
    button.SetFont(std::move(font));
    button.SetCaption(caption);
    button.SetPictureNormal(std::move(picture));
    button.SetPicturePosition(position);
    return button;
  }
};

TEST_F(ButtonLayoutTest, ACaptionBesideAPictureIsCentredInTheSpaceLeft) {
  platform::FontRef font;
  QString caption;
  ASSERT_TRUE(FindThirteenByForty(font, caption)) << "no installed face gives 13 × 40";
  struct Case {
    int position;
    Rect caption, pressed;
    QPoint picture;
  };
  // Behind shows the plain centring, measured from 1: the caption would end at 1 + 40 = 41, so its
  // left is 1 + (100 - 41) / 2 = 30. The picture is centred at (100 - 16) / 2 = 42. Beside the
  // caption it keeps 4 pixels away, 38 - 16 - 4 = 18 on the left and 60 + 4 = 64 on the right;
  // above or below it keeps 2. Nothing is clamped, so the stacked layouts may start at -1.
  const Case cases[] = {
      {PositionLeft, {38, 9, 78, 22}, {39, 10, 79, 23}, {18, 7}},
      {PositionRight, {20, 9, 60, 22}, {21, 10, 61, 23}, {64, 7}},
      {PositionTop, {30, 17, 70, 30}, {31, 18, 71, 31}, {42, -1}},
      {PositionBottom, {30, -1, 70, 12}, {31, 0, 71, 13}, {42, 14}},
      {PositionBehind, {30, 9, 70, 22}, {31, 10, 71, 23}, {42, 7}},
  };
  for (const Case& c : cases) {
    PaintableButton& button = LaidOutButton(caption, font, c.position, SquarePicture(16));
    ShowWindow();
    const ButtonFields& fields = button.Fields();
    EXPECT_EQ(fields.layout.PictureWidth, 16);
    EXPECT_EQ(fields.layout.CaptionWidth, 40);
    EXPECT_EQ(fields.layout.CaptionHeight, 13);
    EXPECT_EQ(fields.layout.CaptionRect, c.caption) << "position " << c.position;
    EXPECT_EQ(fields.layout.PressedCaptionRect, c.pressed) << "position " << c.position;
    EXPECT_EQ(QPoint(fields.layout.PictureX, fields.layout.PictureY), c.picture)
        << "position " << c.position;
  }
}

TEST_F(ButtonLayoutTest, AnUnknownPositionMeasuresFromTheLastLayoutAndMovesNothing) {
  platform::FontRef font;
  QString caption;
  ASSERT_TRUE(FindThirteenByForty(font, caption));
  PaintableButton& button = LaidOutButton(caption, font, PositionBehind, SquarePicture(16));
  ShowWindow();
  // 7 is none of the positions. The caption goes from (30, 9), where Behind had put it, to (31,
  // 10), the pressed rectangle follows one pixel further on, and the picture stays at (42, 7).
  button.SetPicturePosition(7);
  EXPECT_EQ(button.Fields().layout.CaptionRect, (Rect{31, 10, 71, 23}));
  EXPECT_EQ(button.Fields().layout.PressedCaptionRect, (Rect{32, 11, 72, 24}));
  EXPECT_EQ(QPoint(button.Fields().layout.PictureX, button.Fields().layout.PictureY),
            QPoint(42, 7));
}

// Both an empty caption and one of spaces count as blank. The picture is then centred both ways,
// (100 - 16) / 2 = 42 and (30 - 16) / 2 = 7, although the position asks for the right side.
TEST_F(ButtonLayoutTest, ABlankCaptionCentresThePictureWhereverItIsPlaced) {
  for (const QString& blank : {QString(), QStringLiteral("   ")}) {
    PaintableButton& button =
        LaidOutButton(blank, MakeFont("MS Sans Serif", 8.25), PositionRight, SquarePicture(16));
    ShowWindow();
    EXPECT_EQ(QPoint(button.Fields().layout.PictureX, button.Fields().layout.PictureY),
              QPoint(42, 7));
  }
}

TEST_F(ButtonLayoutTest, WithoutAPictureTheFarSideStillKeepsItsGap) {
  const platform::FontRef font = MakeFont("MS Sans Serif", 8.25);
  PaintableButton& right = LaidOutButton("Go", font, PositionRight, nullptr);
  PaintableButton& left = LaidOutButton("Go", font, PositionLeft, nullptr);
  ShowWindow();
  EXPECT_EQ(right.Fields().layout.PictureWidth, 0);
  // The same caption sits two pixels further left with the picture's gap on its right.
  EXPECT_EQ(right.Fields().layout.CaptionRect.left, left.Fields().layout.CaptionRect.left - 2);
  EXPECT_EQ(QPoint(right.Fields().layout.PictureX, right.Fields().layout.PictureY), QPoint(0, 0))
      << "without any picture the position is left as it was";

  right.SetPictureOver(SquarePicture(16));
  right.SetPicturePosition(PositionRight);  // lays out again
  EXPECT_EQ(right.Fields().layout.PictureX, right.Fields().layout.CaptionRect.right + 4)
      << "a hover picture alone is placed at the size of no picture";
  // The size used is still 0, so the picture's top is (30 - 0) / 2 = 15, where a normal picture 16
  // high would start at 7.
  EXPECT_EQ(right.Fields().layout.PictureY, 15);
}

TEST_F(ButtonLayoutTest, CaptionsAreMeasuredAsTheirCodePageBytesCutAtTheirLength) {
  const platform::FontRef song = MakeFont(QStringLiteral("宋体"), 9);
  const platform::FontRef sans = MakeFont(QStringLiteral("MS Sans Serif"), 8.25);
  ShowWindow();
  const auto width = [&](const QString& caption, const platform::FontRef& font) {
    PaintableButton& button = LaidOutButton(caption, font, PositionLeft, nullptr);
    return button.Fields().layout.CaptionWidth;
  };
  const auto shown = [](const QString& text, const platform::FontRef& font) {
    QFont qfont = font->ToQFont();
    qfont.setStyleStrategy(QFont::NoAntialias);
    return QFontMetrics(qfont).horizontalAdvance(text);
  };
  // The cut counts characters but is applied to bytes, and a Chinese character takes two. "&退出"
  // has 3 characters and 5 bytes, so the first 3 bytes leave "&退". With two trailing spaces it has
  // 5 characters, and 5 bytes just hold "&退出". The second caption has 10 characters: the marker,
  // eight bytes of text and one space.
  const struct {
    QString caption;
    platform::FontRef font;
    QString measured;
  } cases[] = {
      // The program's own captions: their trailing spaces fall beyond the measured bytes.
      {QStringLiteral("&退出  "), song, QStringLiteral("退出")},
      {QStringLiteral("&分割文件     "), song, QStringLiteral("分割文件 ")},
      {QStringLiteral("&退出"), song, QStringLiteral("退")},
      // Single-byte captions are measured whole, trailing spaces too, without the marker.
      {QStringLiteral("Open  "), sans, QStringLiteral("Open  ")},
      {QStringLiteral("&Open"), sans, QStringLiteral("Open")},
      {QStringLiteral("Save && Exit"), sans, QStringLiteral("Save & Exit")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(width(c.caption, c.font), shown(c.measured, c.font)) << c.caption.toStdString();
  }
}

TEST_F(ButtonLayoutTest, ALongCaptionWrapsAtWordsAndAWideWordPassesTheEdge) {
  const platform::FontRef font = MakeFont(QStringLiteral("MS Sans Serif"), 8.25);
  const QFontMetrics metrics(font->ToQFont());
  PaintableButton& button = AddNewButton<PaintableButton>({10, 10, 60, 60});
  button.SetFont(font);
  button.SetCaption(QStringLiteral("Split the chosen file"));
  ShowWindow();
  EXPECT_GT(button.Fields().layout.CaptionHeight, metrics.height()) << "more than one line";
  EXPECT_LE(button.Fields().layout.CaptionWidth, 60 - 3);

  const QString word = QStringLiteral("Extraordinarily");
  button.SetCaption(word);
  EXPECT_EQ(button.Fields().layout.CaptionWidth, metrics.horizontalAdvance(word));
  EXPECT_EQ(button.Fields().layout.CaptionHeight, metrics.height());
  // Wider than the button: the halved offset is negative and halves toward zero.
  const int right = 1 + metrics.horizontalAdvance(word);
  ASSERT_GT(right, 60);
  // Integer division drops the fraction toward zero. With right at 91, (60 - 91) / 2 is -15 and
  // the caption starts at -14; rounding down would put it at -15.
  EXPECT_EQ(button.Fields().layout.CaptionRect.left, 1 + (60 - right) / 2);
}

}  // namespace
}  // namespace controls::testing
