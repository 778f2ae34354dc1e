// The program's pictures and icons, as the windows read them from the resources.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QSize>

namespace {

// The artwork's own form: the About picture in full colour, the icons in sixteen colours.
struct ArtworkCase {
  const char* path;
  QSize size;
  int mostColours;  // 0: full colour
};

class ArtworkTest : public ::testing::TestWithParam<ArtworkCase> {};

TEST_P(ArtworkTest, HasItsSizeAndColours) {
  const ArtworkCase& expected = GetParam();
  QImageReader reader(QString::fromLatin1(expected.path));
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(image.size(), expected.size);
  if (expected.mostColours == 0) {
    EXPECT_EQ(image.format(), QImage::Format_RGB32) << "24-bit colour, no transparency";
  } else {
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), expected.mostColours);
    EXPECT_TRUE(image.hasAlphaChannel()) << "an icon's background lets the desktop show through";
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ArtworkTest,
                         ::testing::Values(ArtworkCase{":/forms/about.png", {221, 178}, 0},
                                           ArtworkCase{":/forms/about@2x.png", {442, 356}, 0},
                                           ArtworkCase{":/forms/about-32.png", {32, 32}, 16},
                                           ArtworkCase{":/forms/about-16.png", {16, 16}, 16},
                                           ArtworkCase{":/forms/filesplit-32.png", {32, 32}, 16},
                                           ArtworkCase{":/forms/filesplit-16.png", {16, 16}, 16}));

}  // namespace
