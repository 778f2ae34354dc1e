#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "split/size_unit.h"

namespace test_support {

// One random split: a size text in one of the forms the size box reads, its unit, the piece size
// it must give (worked out here from the number the text was made from, not by the program's
// reader), a source length and a title.
struct RandomSplitCase {
  std::string sizeText;
  int unitIndex = 0;       // 0 Bytes, 1 KB, 2 MB
  double typedNumber = 0;  // the number the text stands for; always a whole number of quarters
  std::uint64_t pieceSize = 0;
  std::uint64_t sourceLength = 0;
  std::string title;

  // The split job's name of unitIndex.
  split::SizeUnit Unit() const;
  std::string Describe() const;
};

// The random numbers of case `index` of the run seeded with `seed`, so that one case can be
// made again on its own.
std::mt19937_64 CaseRandom(std::uint64_t seed, int index);

// Draws a case of at most 1500 pieces (mostly at most 300) and a source of at most 4 MiB: mostly
// small sources, some exactly at a piece boundary or one byte off it, some of MiBs.
RandomSplitCase DrawSplitCase(std::mt19937_64& random);

// `length` random bytes.
std::string RandomBytes(std::mt19937_64& random, std::uint64_t length);

}  // namespace test_support
