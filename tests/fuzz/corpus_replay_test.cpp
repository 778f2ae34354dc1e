// Every committed seed of every fuzzer goes through that fuzzer's check, so the ordinary suite
// catches a regression on the inputs fuzzing found worth keeping. A broken check stops the
// process, which fails the seed's test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/checks.h"

namespace {

// The fuzzer is the name of the folder the seed lies in; it picks the check and begins the test's
// name.
struct Seed {
  std::string fuzzer;
  std::filesystem::path file;
};

using Check = void (*)(std::string_view);

// Names match exactly, and an unknown one gives nullptr, which both tests below turn into a
// failure. A new fuzzer needs a line here and its name in the folder list further down.
Check CheckOf(const std::string& fuzzer) {
  if (fuzzer == "size_text") return fuzz::CheckSizeText;
  if (fuzzer == "design_data") return fuzz::CheckDesignData;
  if (fuzzer == "join_plan") return fuzz::CheckJoinPlan;
  if (fuzzer == "batch_title") return fuzz::CheckBatchTitle;
  if (fuzzer == "window_paint") return fuzz::CheckWindowPaint;
  if (fuzzer == "picture_file") return fuzz::CheckPictureFile;
  if (fuzzer == "property_bag") return fuzz::CheckPropertyBag;
  return nullptr;
}

// Goes exactly two levels deep, so a plain file lying directly in the corpus folder makes the
// inner iterator throw.
std::vector<Seed> AllSeeds() {
  std::vector<Seed> seeds;
  for (const auto& folder : std::filesystem::directory_iterator(FILESPLIT_FUZZ_CORPUS)) {
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      seeds.push_back({folder.path().filename().string(), file.path()});
    }
  }
  // directory_iterator promises no order; sorting by path keeps the tests in the same order on
  // every machine.
  std::sort(seeds.begin(), seeds.end(),
            [](const Seed& a, const Seed& b) { return a.file < b.file; });
  return seeds;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SeedCorpus : public testing::TestWithParam<Seed> {};

// An empty folder adds no seed to the replay, so no test there could fail; this one notices it.
TEST(SeedCorpusFolders, EachFuzzerHasSeedsAndEachFolderAFuzzer) {
  std::vector<std::string> folders;
  for (const auto& folder : std::filesystem::directory_iterator(FILESPLIT_FUZZ_CORPUS)) {
    folders.push_back(folder.path().filename().string());
    EXPECT_NE(CheckOf(folders.back()), nullptr) << folders.back() << " is no fuzzer's corpus";
    EXPECT_FALSE(std::filesystem::is_empty(folder.path())) << folders.back();
  }
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(folders,
            (std::vector<std::string>{"batch_title", "design_data", "join_plan", "picture_file",
                                      "property_bag", "size_text", "window_paint"}));
}

TEST_P(SeedCorpus, PassesItsFuzzersCheck) {
  const Check check = CheckOf(GetParam().fuzzer);
  ASSERT_NE(check, nullptr);
  check(ReadBytes(GetParam().file));
}

// Test names may hold only letters, digits and underscores: seed "a-1.txt" of size_text becomes
// "size_text_a_1_txt". Seeds of one fuzzer that differ only in replaced characters, such as "a-1"
// and "a.1", would get the same name, which gtest refuses.
std::string SeedName(const testing::TestParamInfo<Seed>& info) {
  std::string name = info.param.fuzzer + "_" + info.param.file.filename().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Replay, SeedCorpus, testing::ValuesIn(AllSeeds()), SeedName);

}  // namespace
