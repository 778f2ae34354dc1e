// The checks of a joined file on every core: each piece against its digest while the file is
// still written, and the whole file in one sequential pass.
#include "join/digest_pool.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "join/sha256.h"
#include "platform/error.h"
#include "tests/support/temp_folder.h"

namespace join {
namespace {

JoinDigests::Digest DigestOf(std::string_view bytes) {
  Sha256 digest;
  digest.Update(bytes);
  const std::string hex = digest.HexDigest();
  JoinDigests::Digest held{};
  std::copy(hex.begin(), hex.end(), held.begin());
  return held;
}

struct PoolCase {
  const char* name;
  std::size_t pieces;
  std::size_t pieceSize;
  std::set<std::size_t> spoiled;  // pieces whose expected digest is another's (1-based)
  unsigned workers;
};

class DigestPoolTest : public ::testing::TestWithParam<PoolCase> {};

// The file grows as a join writes it, a piece at a time, and each piece is added once written;
// the whole digest follows the bytes within a piece too.
TEST_P(DigestPoolTest, ChecksEveryPieceAndTheWholeAsTheFileIsWritten) {
  const PoolCase& c = GetParam();
  test_support::TempFolder folder;
  const std::string bytes = test_support::PatternBytes(c.pieces * c.pieceSize, 7);
  std::vector<JoinDigests::Digest> expected;
  for (std::size_t i = 0; i < c.pieces; ++i) {
    expected.push_back(DigestOf(std::string_view(bytes).substr(i * c.pieceSize, c.pieceSize)));
  }
  for (const std::size_t number : c.spoiled) expected[number - 1] = DigestOf("something else");

  auto file = platform::File::CreateNew(folder / "joined");
  std::optional<DigestPool::Outcome> outcome;
  {
    DigestPool pool(file, c.workers);
    for (std::size_t i = 0; i < c.pieces; ++i) {
      const std::string_view piece = std::string_view(bytes).substr(i * c.pieceSize, c.pieceSize);
      file.Write(piece.substr(0, piece.size() / 2));
      pool.Written(i * c.pieceSize + piece.size() / 2);
      file.Write(piece.substr(piece.size() / 2));
      pool.Add(static_cast<std::int64_t>(i + 1), i * c.pieceSize, c.pieceSize, expected[i]);
    }
    int waits = 0;
    outcome = pool.Finish([&] { ++waits; });
  }
  EXPECT_EQ(outcome->wholeDigest, std::string(DigestOf(bytes).data(), 64));
  if (c.spoiled.empty()) {
    EXPECT_EQ(outcome->firstMismatch, std::nullopt);
  } else {
    EXPECT_EQ(outcome->firstMismatch, static_cast<std::int64_t>(*c.spoiled.begin()))
        << "the lowest piece that does not match, however the cores took them";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Joins, DigestPoolTest,
    ::testing::Values(PoolCase{"OnePiece", 1, 1000, {}, 0},
                      PoolCase{"ThreeLongPieces", 3, 9 << 20, {}, 0},
                      PoolCase{"OneWorker", 40, 5000, {}, 1},
                      PoolCase{"ThousandsOfTinyPieces", 5000, 3, {}, 0},
                      PoolCase{"TheLastPieceWrong", 40, 5000, {40}, 0},
                      PoolCase{"SeveralWrongTheLowestTold", 3000, 7, {2999, 1234, 1500, 2000}, 8}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST(DigestPool, AFileThatEndsBeforeAPieceFailsTheChecks) {
  test_support::TempFolder folder;
  auto file = platform::File::CreateNew(folder / "joined");
  file.Write("short");
  DigestPool pool(file);
  const JoinDigests::Digest expected = DigestOf("short, and more");
  pool.Add(1, 0, 15, expected);
  EXPECT_THROW(pool.Finish([] {}), platform::Error);
}

TEST(DigestPool, APoolLeftUnfinishedStopsItsThreads) {
  test_support::TempFolder folder;
  auto file = platform::File::CreateNew(folder / "joined");
  file.Write(std::string(1 << 20, 'x'));
  const JoinDigests::Digest expected = DigestOf("x");
  DigestPool pool(file, 2);
  for (int i = 0; i < 100; ++i) pool.Add(i + 1, 0, 1 << 20, expected);
  // Destroyed here without Finish, as when the copy fails half way: no hang, no leak.
}

}  // namespace
}  // namespace join
