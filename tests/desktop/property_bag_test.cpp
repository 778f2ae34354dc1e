/*
 * Checks a keyed store of loosely typed values whose typed reads convert what is stored or fail
 * with an error that says where the value came from. Most conversion tests put one value into a
 * fresh bag, read it back as the wanted type and compare it with a table. The later tests use one
 * bag over several steps to pin down key matching, key order, removal and the sharing of fonts and
 * pictures, so there the order of the writes matters. Absent keys yield the caller's default,
 * while a present value that does not fit raises an error instead.
 */
#include "desktop/property_bag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "system/error.h"
#include "tests/support/caught_error.h"

namespace {

using platform::PropertyBag;
using test_support::CaughtError;
using Value = PropertyBag::Value;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The text given to the constructor is the origin that error messages quote, and the error tests
// below compare against it word for word.
PropertyBag BagWith(const Value& value) {
  PropertyBag bag(QStringLiteral("frmSplit.json, control 'cBrowse'"));
  bag.Set(u"btype", value);
  return bag;
}

// A new font on each call, so comparing references tells whether the very same object came back.
platform::FontRef SomeFont() { return std::make_shared<platform::Font>(); }
platform::PictureRef SomePicture() {
  return platform::Picture::FromImage(platform::PictureKind::kBitmap,
                                      QImage(2, 2, QImage::Format_ARGB32));
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. True is -1, with all bits set.
// Hexadecimal text is taken as a 32-bit pattern: 0x8000000F is 2147483663 unsigned, and less 2^32
// that is -2147483633. Decimal text may carry spaces, a sign, a fraction or an exponent.
TEST(PropertyBagWholeNumbers, ConvertLikeTheClassicLanguage) {
  const struct {
    Value stored;
    std::int32_t expected;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.4999, 1},
      {2147483647.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {true, -1},
      {false, 0},
      {QStringLiteral(" 42 "), 42},
      {QStringLiteral("-7"), -7},
      {QStringLiteral("+1.5e3"), 1500},
      {QStringLiteral("2.5"), 2},
      {QStringLiteral("0x8000000F"), -2147483633},
      {QStringLiteral("0XFFFFFFFF"), -1},
      {QStringLiteral("&hff"), 255},
      {QStringLiteral("&H00D8E9EC"), 0x00D8E9EC},
  };
  for (const auto& c : cases) {
    // The default 99 is not among the expected values, so a read that fell back to it would fail.
    EXPECT_EQ(BagWith(c.stored).ReadInt32(u"btype", 99), c.expected)
        << BagWith(c.stored).ReadString(u"btype", {}).toStdString();
  }
}

// The digit count decides how hexadecimal text is read. Four digits are a 16-bit pattern, so
// &HFFFF is -1, while longer text is a 32-bit value that must then fit, so 0xFFFFFFFF is -1 as
// well and &H0000F is 15.
TEST(PropertyBagWholeNumbers, SixteenBitReadsTakeFourHexDigitsAsTheirPattern) {
  const struct {
    Value stored;
    std::int16_t expected;
  } cases[] = {
      {32767.0, 32767},
      {-32768.0, -32768},
      {32767.4, 32767},
      {QStringLiteral("&HFFFF"), -1},
      {QStringLiteral("0x8000"), -32768},
      {QStringLiteral("&H7FFF"), 32767},
      {QStringLiteral("&H0000F"), 15},
      {QStringLiteral("0xFFFFFFFF"), -1},  // -1 as 32 bits
      {true, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BagWith(c.stored).ReadInt16(u"btype", 99), c.expected)
        << BagWith(c.stored).ReadString(u"btype", {}).toStdString();
  }
}

// The range is checked after rounding: 32767.4 is accepted above as 32767, but 32767.5 rounds to
// the even 32768 and overflows. Text that is a number but too large, such as 1e400, is an
// overflow, while text that is no number at all is a type mismatch. &HFFFFF has five digits, so it
// is 1048575 and not a 16-bit pattern.
TEST(PropertyBagWholeNumbers, RefuseWhatIsOutOfRangeOrNoNumber) {
  using platform::errors::kOverflow;
  using platform::errors::kTypeMismatch;
  const struct {
    Value stored;
    bool sixteenBits;
    int number;
  } cases[] = {
      {2147483648.0, false, kOverflow},
      {-2147483649.0, false, kOverflow},
      {2147483647.5, false, kOverflow},  // rounds up to 2^31
      {1e300, false, kOverflow},
      {kInfinity, false, kOverflow},
      {std::nan(""), false, kOverflow},
      {QStringLiteral("2147483648"), false, kOverflow},
      {QStringLiteral("1e400"), false, kOverflow},
      {QStringLiteral("0x100000000"), false, kOverflow},
      {32768.0, true, kOverflow},
      {-32769.0, true, kOverflow},
      {32767.5, true, kOverflow},
      {QStringLiteral("&H10000"), true, kOverflow},
      {QStringLiteral("&HFFFFF"), true, kOverflow},
      {QStringLiteral(""), false, kTypeMismatch},
      {QStringLiteral("   "), false, kTypeMismatch},
      {QStringLiteral("abc"), false, kTypeMismatch},
      {QStringLiteral("12abc"), false, kTypeMismatch},
      {QStringLiteral("1,000"), false, kTypeMismatch},
      {QStringLiteral("0x"), false, kTypeMismatch},
      {QStringLiteral("&HG1"), true, kTypeMismatch},
      {SomeFont(), false, kTypeMismatch},
      {SomePicture(), true, kTypeMismatch},
  };
  for (const auto& c : cases) {
    const PropertyBag bag = BagWith(c.stored);
    const platform::Error error = CaughtError([&] {
      // The value is stored as btype but asked for as BType, and the message must show the
      // spelling the reader used.
      if (c.sixteenBits) {
        bag.ReadInt16(u"BType", 0);
      } else {
        bag.ReadInt32(u"BType", 0);
      }
    });
    EXPECT_EQ(error.number(), c.number) << error.description();
    EXPECT_NE(error.description().find("frmSplit.json, control 'cBrowse': key 'BType' holds "),
              std::string::npos)
        << error.description();
  }
}

// The exact texts are fixed here: the general error first, then in brackets the bag's origin, the
// key, the value and what was wanted. Text is quoted and numbers are not. A bag made without an
// origin leaves that part out.
TEST(PropertyBagErrors, NameTheKeyTheValueAndWhereTheBagCameFrom) {
  EXPECT_EQ(
      CaughtError([] { BagWith(QStringLiteral("abc")).ReadInt32(u"btype", 0); }).description(),
      "Type mismatch (frmSplit.json, control 'cBrowse': key 'btype' holds \"abc\", not a "
      "whole number)");
  EXPECT_EQ(CaughtError([] { BagWith(32768.0).ReadInt16(u"btype", 0); }).description(),
            "Overflow (frmSplit.json, control 'cBrowse': key 'btype' holds 32768, out of the "
            "range of a 16-bit whole number)");
  PropertyBag anonymous;
  anonymous.Set(u"tx", SomeFont());
  EXPECT_EQ(CaughtError([&] { anonymous.ReadString(u"tx", {}); }).description(),
            "Type mismatch (key 'tx' holds a font, not text)");
}

// A number is tested against zero without rounding first. -0.5 would round to 0 and read as false,
// yet it must be true.
TEST(PropertyBagFlags, AcceptNumbersBooleansAndTheirText) {
  const struct {
    Value stored;
    platform::Flag expected;
  } cases[] = {
      {1.0, platform::kTrue},
      {0.0, platform::kFalse},
      {-0.5, platform::kTrue},
      {true, platform::kTrue},
      {false, platform::kFalse},
      {QStringLiteral("TRUE"), platform::kTrue},
      {QStringLiteral(" false "), platform::kFalse},
      {QStringLiteral("tRuE"), platform::kTrue},
      {QStringLiteral("0"), platform::kFalse},
      {QStringLiteral("2"), platform::kTrue},
      {QStringLiteral("&H0"), platform::kFalse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BagWith(c.stored).ReadFlag(u"btype", false), c.expected)
        << BagWith(c.stored).ReadString(u"btype", {}).toStdString();
  }
  for (const Value& stored : {Value(QStringLiteral("yes")), Value(QStringLiteral("")),
                              Value(SomeFont()), Value(SomePicture())}) {
    // The default of true must not cover up an unusable value, since defaults are for absent keys
    // alone.
    EXPECT_EQ(CaughtError([&] { BagWith(stored).ReadFlag(u"btype", true); }).number(),
              platform::errors::kTypeMismatch);
  }
}

// Text comes back untouched, including the ampersand and trailing spaces. Numbers use the fewest
// digits that identify them, so 3.0 gives 3 and -0.1 shows no binary tail.
TEST(PropertyBagText, KeepsTextAndWritesNumbersShortest) {
  const struct {
    Value stored;
    const char* expected;
  } cases[] = {
      {QStringLiteral("&打开文件    "), "&打开文件    "},
      {3.0, "3"},
      {9.75, "9.75"},
      {-0.1, "-0.1"},
      {true, "True"},
      {false, "False"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BagWith(c.stored).ReadString(u"btype", {}), QString::fromUtf8(c.expected));
  }
  EXPECT_EQ(CaughtError([] { BagWith(SomePicture()).ReadString(u"btype", {}); }).number(),
            platform::errors::kTypeMismatch);
}

// Flags are tried with both defaults, so a read that gave a fixed answer would fail one of them.
TEST(PropertyBag, AbsentKeysGiveTheDefaults) {
  const PropertyBag bag;
  const platform::FontRef font = SomeFont();
  EXPECT_EQ(bag.ReadInt32(u"x", -5), -5);
  EXPECT_EQ(bag.ReadInt16(u"x", 7), 7);
  EXPECT_EQ(bag.ReadFlag(u"x", true), platform::kTrue);
  EXPECT_EQ(bag.ReadFlag(u"x", false), platform::kFalse);
  EXPECT_EQ(bag.ReadString(u"x", QStringLiteral("d")), QStringLiteral("d"));
  EXPECT_EQ(bag.ReadFont(u"x", font), font);
  EXPECT_EQ(bag.ReadPicture(u"x"), nullptr);
}

TEST(PropertyBag, KeysMatchInAnyCaseAndKeepTheirFirstPlaceAndSpelling) {
  PropertyBag bag;
  bag.WriteInt32(u"bType", 3);
  bag.WriteString(u"tx", QStringLiteral("a"));
  bag.WriteFlag(u"enab", platform::kTrue);
  EXPECT_EQ(bag.ReadInt32(u"BTYPE", 0), 3);
  EXPECT_TRUE(bag.Contains(u"Tx"));

  // Writing under another spelling replaces the value in place: the key stays first in the list
  // and is still spelled bType.
  bag.WriteInt32(u"BTYPE", 5);
  EXPECT_EQ(bag.ReadInt32(u"btype", 0), 5);
  EXPECT_EQ(bag.Keys(), (std::vector<QString>{"bType", "tx", "enab"}));

  bag.Remove(u"TX");
  EXPECT_FALSE(bag.Contains(u"tx"));
  EXPECT_EQ(bag.Keys(), (std::vector<QString>{"bType", "enab"}));
}

// Looks at the stored values directly, since a read would convert them and hide their type. Both
// integer widths are held as double, which represents every 32-bit integer exactly.
TEST(PropertyBag, WritesStoreTheTypesTheyWrite) {
  PropertyBag bag;
  bag.WriteInt32(u"a", -2147483647 - 1);
  bag.WriteInt16(u"b", -32768);
  bag.WriteFlag(u"c", 1);  // any non-zero flag is true
  bag.WriteFlag(u"d", platform::kFalse);
  bag.WriteString(u"e", QStringLiteral("0x00D8E9EC"));
  EXPECT_EQ(*bag.Find(u"a"), Value(-2147483648.0));
  EXPECT_EQ(*bag.Find(u"b"), Value(-32768.0));
  EXPECT_EQ(*bag.Find(u"c"), Value(true));
  EXPECT_EQ(*bag.Find(u"d"), Value(false));
  EXPECT_EQ(*bag.Find(u"e"), Value(QStringLiteral("0x00D8E9EC")));
  // The text was stored as text and becomes a number only in this read.
  EXPECT_EQ(bag.ReadInt32(u"e", 0), 0x00D8E9EC);
}

TEST(PropertyBag, FontsAreSharedNotCopied) {
  PropertyBag bag;
  const platform::FontRef font = SomeFont();
  bag.WriteFont(u"font", font);
  const platform::FontRef read = bag.ReadFont(u"FONT", nullptr);
  EXPECT_EQ(read, font);
  // The change is made through the caller's reference after the write, so it shows in the bag only
  // if both hold the same font.
  font->bold = true;
  EXPECT_TRUE(bag.ReadFont(u"font", nullptr)->bold);

  EXPECT_EQ(CaughtError([] { BagWith(3.0).ReadFont(u"btype", nullptr); }).number(),
            platform::errors::kTypeMismatch);
  // Writing a null font removes the key, so a later read gives its default again.
  bag.WriteFont(u"font", nullptr);
  EXPECT_FALSE(bag.Contains(u"font"));
}

TEST(PropertyBag, PicturesAreSharedOrLoadedFromTheirPath) {
  PropertyBag bag(QStringLiteral("frmSample.json, control 'cOpen'"));
  // A null picture adds no key to an empty bag, and further down it removes the one that is there.
  bag.WritePicture(u"picn", nullptr);
  EXPECT_TRUE(bag.Keys().empty());

  const platform::PictureRef picture = SomePicture();
  bag.WritePicture(u"picn", picture);
  EXPECT_EQ(bag.ReadPicture(u"PICN"), picture);
  bag.WritePicture(u"picn", nullptr);
  EXPECT_TRUE(bag.Keys().empty());

  // A picture stored as text is a path, which is loaded when the key is read. The loaded picture
  // remembers that path as its source.
  bag.WriteString(u"picn", QStringLiteral(":/test/pixels.xpm"));
  const platform::PictureRef loaded = bag.ReadPicture(u"picn");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->source, QStringLiteral(":/test/pixels.xpm"));
  EXPECT_EQ(loaded->image.size(), QSize(3, 2));

  bag.WriteString(u"picn", QString());
  EXPECT_EQ(bag.ReadPicture(u"picn"), nullptr);

  bag.WriteString(u"picn", QStringLiteral(":/test/none.png"));
  const platform::Error missing = CaughtError([&] { bag.ReadPicture(u"picn"); });
  EXPECT_EQ(missing.number(), platform::errors::kFileNotFound);
  EXPECT_NE(missing.description().find(":/test/none.png"), std::string::npos);
  // The loader's error keeps its number and path, and the bag adds its own origin and the key, so
  // the message leads back to the design data.
  EXPECT_NE(missing.description().find("frmSample.json, control 'cOpen': key 'picn'"),
            std::string::npos)
      << missing.description();

  for (const Value& stored : {Value(3.0), Value(true), Value(SomeFont())}) {
    EXPECT_EQ(CaughtError([&] { BagWith(stored).ReadPicture(u"btype"); }).number(),
              platform::errors::kTypeMismatch);
  }
}

}  // namespace
