#include "split/size_text.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/support/temp_folder.h"

namespace {

struct SizeTextCase {
  const char* text;
  double value;
};

class ReadSizeTextTest : public testing::TestWithParam<SizeTextCase> {};

TEST_P(ReadSizeTextTest, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(split::ReadSizeText(GetParam().text), GetParam().value)
      << "size text \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    SizeTexts, ReadSizeTextTest,
    testing::Values(SizeTextCase{"1", 1}, SizeTextCase{"2.5", 2.5}, SizeTextCase{"0.9", 0.9},
                    SizeTextCase{".5", 0.5}, SizeTextCase{"5.", 5},
                    // Blanks are skipped wherever they stand.
                    SizeTextCase{" 1 0 ", 10}, SizeTextCase{"\t3\n", 3}, SizeTextCase{"- 5", -5},
                    SizeTextCase{"-5", -5}, SizeTextCase{"+7", 7}, SizeTextCase{"--5", 0},
                    // Only the leading number counts.
                    SizeTextCase{"12abc", 12}, SizeTextCase{"1.5.3", 1.5}, SizeTextCase{"1,5", 1},
                    SizeTextCase{"abc", 0}, SizeTextCase{"", 0}, SizeTextCase{".", 0},
                    SizeTextCase{"-", 0},
                    // Exponents, with "D" as well as "E"; a letter without digits ends the number.
                    SizeTextCase{"1e3", 1000}, SizeTextCase{"1E+2", 100}, SizeTextCase{"2e-1", 0.2},
                    SizeTextCase{"1d2", 100}, SizeTextCase{"1e", 1}, SizeTextCase{"1e+", 1},
                    SizeTextCase{"3E2x", 300},
                    // Hexadecimal and octal whole numbers.
                    SizeTextCase{"&H10", 16}, SizeTextCase{"&hff", 255}, SizeTextCase{"& H 1F", 31},
                    SizeTextCase{"&O17", 15}, SizeTextCase{"&o8", 0}, SizeTextCase{"&H", 0},
                    SizeTextCase{"&H1G", 1}, SizeTextCase{"&X1", 0}, SizeTextCase{"&", 0},
                    SizeTextCase{"-&H10", 0}));

struct NumberLengthCase {
  const char* text;
  std::size_t length;
};

class SizeNumberLengthTest : public testing::TestWithParam<NumberLengthCase> {};

// What follows the number is what a unit written against it is read from, so the number must end
// exactly where ReadSizeText stops reading, and read the same value alone.
TEST_P(SizeNumberLengthTest, EndsWhereTheNumberEnds) {
  const std::string_view text = GetParam().text;
  const std::size_t length = split::SizeNumberLength(text);
  EXPECT_EQ(length, GetParam().length) << "size text \"" << text << "\"";
  EXPECT_EQ(split::ReadSizeText(text.substr(0, length)), split::ReadSizeText(text))
      << "size text \"" << text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    SizeTexts, SizeNumberLengthTest,
    testing::Values(NumberLengthCase{"10MB", 2}, NumberLengthCase{"10 MB", 2},
                    NumberLengthCase{" 1 0 KB ", 4}, NumberLengthCase{"1.5G", 3},
                    NumberLengthCase{"2e3K", 3}, NumberLengthCase{"2e K", 1},
                    NumberLengthCase{"1d2", 3}, NumberLengthCase{"5D", 1},
                    NumberLengthCase{"-5 B", 2}, NumberLengthCase{"1.5.3", 3},
                    // Hexadecimal digits run on into a "B" written against them.
                    NumberLengthCase{"&H10 KB", 4}, NumberLengthCase{"&H1B", 4},
                    NumberLengthCase{"& H 1F", 6}, NumberLengthCase{"&O78", 3},
                    NumberLengthCase{"&H", 2},
                    // No number at all.
                    NumberLengthCase{"", 0}, NumberLengthCase{"MB", 0}, NumberLengthCase{"-.", 0},
                    NumberLengthCase{"&X1", 0}, NumberLengthCase{"  ", 0}));

TEST(ReadSizeText, HugeNumbersReadAsInfinity) {
  EXPECT_TRUE(std::isinf(split::ReadSizeText("1e400")));
  EXPECT_EQ(split::ReadSizeText("1e-400"), 0);
}

// A user whose locale writes "1,5" still types "1.5" into the size box.
TEST(ReadSizeText, PointIsTheDecimalPointInACommaLocale) {
  test_support::TempFolder locales;
  const std::string command =
      "localedef -i de_DE -f UTF-8 " + (locales / "de_DE.UTF-8") + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE";
  ::setenv("LOCPATH", locales.path().c_str(), 1);
  ASSERT_NE(::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  ASSERT_DOUBLE_EQ(std::strtod("1,5", nullptr), 1.5) << "the comma locale is not in force";

  EXPECT_DOUBLE_EQ(split::ReadSizeText("1.5"), 1.5);
  EXPECT_DOUBLE_EQ(split::ReadSizeText("1,5"), 1);
  ::setlocale(LC_ALL, "C");
}

}  // namespace
