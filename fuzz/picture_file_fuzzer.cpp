// Any bytes in a picture file either load as a picture, sized as the loader says, or are refused
// as no picture; the same bytes read as a cursor's XPM give a cursor or a refusal.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include "desktop/picture.h"
#include "desktop/resource_cursor.h"
#include "desktop/units.h"
#include "fuzz/checks.h"
#include "system/error.h"

namespace fuzz {

namespace {

// Larger inputs only make a run slower: every format's header fits in far less.
constexpr std::size_t kLargestInput = 64 * 1024;
// What Qt may allocate for one image, in megabytes; a header may claim any size.
constexpr int kAllocationLimitMb = 16;

// The suffixes the loader tells pictures apart by; the first byte of the input picks one.
constexpr std::array<const char*, 5> kSuffixes = {"png", "bmp", "ico", "cur", "xpm"};

// One folder for the whole run; each input is written over the last.
QString ScratchFolder() {
  static const QTemporaryDir folder(QDir::tempPath() + "/picture-fuzz-XXXXXX");
  return folder.path();
}

// Pixels for a length in HIMETRIC at 96 dots per inch, to the nearest.
int HimetricToPixels(std::int32_t himetric) {
  return static_cast<int>(
      std::nearbyint(himetric * platform::kPixelsPerInch / platform::kHimetricPerInch));
}

// The hot spot a cursor file's header names: x and y in the first entry's planes and bit count.
QPoint HeaderHotSpot(const QByteArray& bytes) {
  if (bytes.size() < 14) return {};
  const auto word = [&bytes](int at) {
    return static_cast<int>(qFromLittleEndian<quint16>(bytes.constData() + at));
  };
  if (word(0) != 0 || word(2) != 2 || word(4) == 0) return {};
  return {word(10), word(12)};
}

void RequireSizedFromItsPixels(const platform::Picture& picture) {
  Require(!picture.image.isNull(), "a loaded picture has pixels");
  Require(picture.image.format() == QImage::Format_ARGB32, "a loaded picture is 32-bit ARGB");
  Require(picture.widthHimetric == platform::PixelsToHimetric(picture.image.width()) &&
              picture.heightHimetric == platform::PixelsToHimetric(picture.image.height()),
          "a picture's HIMETRIC size is its pixels at 96 dots per inch");
  Require(HimetricToPixels(picture.widthHimetric) == picture.image.width() &&
              HimetricToPixels(picture.heightHimetric) == picture.image.height(),
          "a picture's HIMETRIC size reads back as its pixels");
}

template <typename Load>
void RequirePictureOrRefusal(Load load) {
  try {
    const platform::PictureRef picture = load();
    Require(picture != nullptr, "a load that does not fail gives a picture");
    RequireSizedFromItsPixels(*picture);
  } catch (const platform::Error& error) {
    if (error.number() != platform::errors::kInvalidPicture) {
      std::fprintf(stderr, "Refused with %d: %s\n", error.number(), error.description().c_str());
      Broken("bytes that are no picture are refused as an invalid picture");
    }
    Require(!error.description().empty(), "a refusal says what is wrong");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Failed with: %s\n", error.what());
    Broken("a picture fails only with the program's own error");
  }
}

}  // namespace

void CheckPictureFile(std::string_view input) {
  if (input.empty() || input.size() > kLargestInput) return;
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  const QString suffix =
      QString::fromLatin1(kSuffixes[static_cast<unsigned char>(input.front()) % kSuffixes.size()]);
  const QByteArray bytes(input.data() + 1, static_cast<qsizetype>(input.size() - 1));

  const QString path = ScratchFolder() + "/picture." + suffix;
  {
    QFile file(path);
    Require(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the scratch folder takes the picture file");
  }
  RequirePictureOrRefusal([&] {
    const platform::PictureRef picture = platform::LoadPicture(path);
    const bool isIcon = suffix == u"ico" || suffix == u"cur";
    Require(
        picture->kind == (isIcon ? platform::PictureKind::kIcon : platform::PictureKind::kBitmap),
        "icon and cursor files are icons, every other picture a bitmap");
    Require(picture->source == path, "a loaded picture names its file");
    Require(picture->hotSpot == (suffix == u"cur" ? HeaderHotSpot(bytes) : QPoint()),
            "only a cursor file has a hot spot, the one its header names");
    return picture;
  });

  if (suffix == u"xpm") {
    const QPoint hotSpot = platform::XpmHotSpot(bytes);
    Require(hotSpot.x() >= 0 && hotSpot.y() >= 0, "an XPM hot spot is never negative");
    RequirePictureOrRefusal([&] {
      const platform::PictureRef cursor = platform::CursorFromXpm(bytes, QStringLiteral("fuzz"));
      Require(cursor->kind == platform::PictureKind::kIcon, "a cursor is an icon");
      Require(cursor->hotSpot == hotSpot, "a cursor's hot spot is the one its header names");
      return cursor;
    });
  }
}

}  // namespace fuzz
