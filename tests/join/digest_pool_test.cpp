// The digests of a split's or a join's pieces on every core, and of the whole in one pass, while
// the pieces are still coming.
#include "join/digest_pool.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "join/sha256.h"
#include "system/error.h"
#include "tests/support/temp_folder.h"

namespace join {
namespace {

std::string DigestOf(std::string_view bytes) {
  Sha256 digest;
  digest.Update(bytes);
  return digest.HexDigest();
}

struct PoolCase {
  const char* name;
  std::size_t pieces;
  std::size_t pieceSize;
  unsigned workers;
};

class DigestPoolTest : public ::testing::TestWithParam<PoolCase> {};

// Each piece is read in blocks of at most 1000 bytes, as a file is, and its digest told once.
TEST_P(DigestPoolTest, TellsEveryPiecesDigestOnceAndTheWholeFilesInOrder) {
  const PoolCase& c = GetParam();
  const std::string bytes = test_support::PatternBytes(c.pieces * c.pieceSize, 7);
  const auto piece = [&](std::int64_t number) {
    return std::string_view(bytes).substr(static_cast<std::size_t>(number - 1) * c.pieceSize,
                                          c.pieceSize);
  };
  std::map<std::int64_t, std::string> told;
  int twice = 0;
  std::string whole;
  {
    DigestPool pool(
        [&](std::int64_t number, const std::function<void(std::string_view)>& each) {
          for (std::string_view rest = piece(number); !rest.empty();
               rest.remove_prefix(std::min<std::size_t>(rest.size(), 1000))) {
            each(rest.substr(0, 1000));
          }
        },
        [&](std::int64_t number, const std::string& digest) {
          twice += told.count(number) ? 1 : 0;
          told[number] = digest;
        },
        c.workers);
    for (std::size_t number = 1; number <= c.pieces; ++number) {
      pool.Add(static_cast<std::int64_t>(number));
    }
    whole = pool.Finish([] {});
  }
  EXPECT_EQ(whole, DigestOf(bytes));
  ASSERT_EQ(told.size(), c.pieces);
  EXPECT_EQ(twice, 0);
  for (const auto& [number, digest] : told) {
    ASSERT_EQ(digest, DigestOf(piece(number))) << "piece " << number;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DigestPoolTest,
    ::testing::Values(PoolCase{"NoPiece", 0, 1, 0}, PoolCase{"OnePiece", 1, 1000, 0},
                      PoolCase{"ThreeLongPieces", 3, 9 << 20, 0},
                      PoolCase{"OneWorker", 40, 5000, 1},
                      // Far more pieces than the pool lists at once: the adding waits.
                      PoolCase{"ThousandsOfTinyPieces", 20000, 3, 0},
                      PoolCase{"ManyWorkers", 3000, 700, 16}),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return info.param.name; });

TEST(DigestPool, APieceThatCannotBeReadFailsTheDigests) {
  DigestPool pool(
      [](std::int64_t number, const std::function<void(std::string_view)>& each) {
        if (number == 7) throw platform::Error(53, "File not found (reading 'SplitFile.007')");
        each("bytes");
      },
      [](std::int64_t, const std::string&) {});
  for (std::int64_t number = 1; number <= 10; ++number) pool.Add(number);
  EXPECT_THROW(pool.Finish([] {}), platform::Error);
}

TEST(DigestPool, WaitingForTheLastDigestsKeepsTheCallerTold) {
  std::mutex slow;
  slow.lock();  // the whole file's pass waits on it
  int waits = 0;
  DigestPool pool(
      [&](std::int64_t, const std::function<void(std::string_view)>& each) {
        const std::lock_guard held(slow);
        each("x");
      },
      [](std::int64_t, const std::string&) {});
  pool.Add(1);
  const std::string whole = pool.Finish([&] {
    if (++waits == 3) slow.unlock();
  });
  EXPECT_GE(waits, 3);
  EXPECT_EQ(whole, DigestOf("x"));
}

TEST(DigestPool, APoolLeftUnfinishedStopsItsThreads) {
  DigestPool pool(
      [](std::int64_t, const std::function<void(std::string_view)>& each) {
        each(std::string(1 << 20, 'x'));
      },
      [](std::int64_t, const std::string&) {}, 2);
  for (int number = 1; number <= 100; ++number) pool.Add(number);
  // Destroyed here without Finish, as when the copy fails half way: no hang, no leak.
}

}  // namespace
}  // namespace join
