/*
 * Checks that an image becomes a picture with the right kind, pixels, physical size and source
 * path, and that a failed load names the path. The loading tests write a small known image into a
 * temporary folder, load it back and compare it through one shared helper, so the formats must
 * yield the same result. Compiled-in resources are loaded through the same call. The cursor case
 * is built by patching the bytes of the icon file written just before it, so those steps must keep
 * their order.
 */
#include "desktop/picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "system/error.h"
#include "tests/support/caught_error.h"

namespace {

using platform::LoadPicture;
using platform::PictureKind;
using test_support::CaughtError;

// A 3 × 2 picture whose corners differ, so a flipped or shifted load shows.
QImage SampleImage() {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x40, 0x60));
  image.setPixel(0, 0, qRgb(0xFF, 0, 0));
  image.setPixel(2, 1, qRgb(0, 0, 0xFF));
  return image;
}

// The size is asserted before the pixels are read, because a failed assertion returns from this
// helper and keeps pixel() off coordinates outside the image. It does not end the calling test.
void ExpectSamplePixels(const platform::Picture& picture) {
  EXPECT_EQ(picture.image.format(), QImage::Format_ARGB32);
  ASSERT_EQ(picture.image.size(), QSize(3, 2));
  EXPECT_EQ(picture.image.pixel(0, 0), qRgb(0xFF, 0, 0));
  EXPECT_EQ(picture.image.pixel(2, 1), qRgb(0, 0, 0xFF));
  EXPECT_EQ(picture.image.pixel(1, 0), qRgb(0x20, 0x40, 0x60));
  // At 96 pixels to the inch, 3 pixels are 3 * 2540 / 96 = 79.375, rounded to 79, and 2 pixels are
  // 52.9, rounded to 53.
  EXPECT_EQ(picture.widthHimetric, 79);
  EXPECT_EQ(picture.heightHimetric, 53);
}

// Qt takes some formats from plugins, so support has to be asked for at run time.
bool CanWrite(const char* format) {
  return QImageWriter::supportedImageFormats().contains(QByteArray(format));
}

TEST(PixelsToHimetric, RoundsToTheNearestHundredthOfAMillimetreHalvesToEven) {
  const struct {
    int pixels;
    int himetric;
  } cases[] = {{0, 0},      {1, 26},   {16, 423}, {32, 847}, {96, 2540},
               {-16, -423}, {12, 318}, {36, 952}};  // 317.5 and 952.5 go to the even side
  for (const auto& c : cases)
    EXPECT_EQ(platform::PixelsToHimetric(c.pixels), c.himetric) << c.pixels;
}

// The kind is the caller's choice, since an image alone cannot tell an icon from a bitmap. No file
// is involved, so the source stays empty.
TEST(Picture, FromImageSizesFromThePixels) {
  const platform::PictureRef picture =
      platform::Picture::FromImage(PictureKind::kIcon, QImage(32, 16, QImage::Format_ARGB32));
  EXPECT_EQ(picture->kind, PictureKind::kIcon);
  EXPECT_EQ(picture->widthHimetric, 847);
  EXPECT_EQ(picture->heightHimetric, 423);
  EXPECT_EQ(picture->image.size(), QSize(32, 16));
  EXPECT_TRUE(picture->source.isEmpty());
}

TEST(LoadPicture, ReadsBitmapsFromFilesAndResources) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"sample.png", "sample.bmp", "SAMPLE.PNG"}) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    // The format is given in lower case, apart from the path, so the upper-case name only puts
    // LoadPicture to the test.
    ASSERT_TRUE(SampleImage().save(path, QFileInfo(path).suffix().toLower().toLatin1())) << name;
    const platform::PictureRef picture = LoadPicture(path);
    EXPECT_EQ(picture->kind, PictureKind::kBitmap) << name;
    EXPECT_EQ(picture->source, path);
    ExpectSamplePixels(*picture);
  }

  const platform::PictureRef resource = LoadPicture(QStringLiteral(":/test/pixels.xpm"));
  EXPECT_EQ(resource->kind, PictureKind::kBitmap);
  EXPECT_EQ(resource->source, QStringLiteral(":/test/pixels.xpm"));
  EXPECT_EQ(resource->image.size(), QSize(3, 2));
  EXPECT_EQ(resource->image.pixel(2, 0), qRgb(0, 0, 0xFF));
}

TEST(LoadPicture, IconAndCursorFilesAreIcons) {
  if (!CanWrite("ico")) GTEST_SKIP() << "this Qt has no icon writer";
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString icon = folder.filePath(QStringLiteral("sample.Ico"));
  ASSERT_TRUE(SampleImage().save(icon, "ico"));

  const platform::PictureRef picture = LoadPicture(icon);
  EXPECT_EQ(picture->kind, PictureKind::kIcon);
  EXPECT_EQ(picture->hotSpot, QPoint(0, 0));
  ExpectSamplePixels(*picture);

  // A cursor file is an icon file of type 2 whose entry holds the hot spot.
  QFile file(icon);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  // The numbers are little-endian. The header takes six bytes with the type at offset 2, and the
  // first entry's hot spot follows four bytes into the entry, at offsets 10 and 12.
  bytes[2] = 2;
  bytes[10] = 2;  // x
  bytes[11] = 0;
  bytes[12] = 1;  // y
  bytes[13] = 0;
  const QString cursorPath = folder.filePath(QStringLiteral("arrow.CUR"));
  QFile cursorFile(cursorPath);
  ASSERT_TRUE(cursorFile.open(QIODevice::WriteOnly));
  cursorFile.write(bytes);
  // Closing flushes the bytes to disk before LoadPicture opens the path.
  cursorFile.close();

  const platform::PictureRef cursor = LoadPicture(cursorPath);
  EXPECT_EQ(cursor->kind, PictureKind::kIcon);
  EXPECT_EQ(cursor->hotSpot, QPoint(2, 1));
  ExpectSamplePixels(*cursor);
}

TEST(LoadPicture, FailsOnMissingFilesAndOnesThatHoldNoImage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString missing = folder.filePath(QStringLiteral("none.png"));
  const platform::Error notFound = CaughtError([&] { LoadPicture(missing); });
  EXPECT_EQ(notFound.number(), platform::errors::kFileNotFound);
  EXPECT_NE(notFound.description().find(missing.toStdString()), std::string::npos)
      << notFound.description();

  const QString text = folder.filePath(QStringLiteral("x.png"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture\n");
  file.close();
  // All three paths exist, one of them as a folder, so the error must be the invalid picture one
  // and not the missing file one.
  for (const QString& path : {text, folder.path(), QStringLiteral(":/test/frmSample.json")}) {
    const platform::Error invalid = CaughtError([&] { LoadPicture(path); });
    EXPECT_EQ(invalid.number(), platform::errors::kInvalidPicture) << invalid.description();
    EXPECT_NE(invalid.description().find(path.toStdString()), std::string::npos)
        << invalid.description();
  }
}

}  // namespace
