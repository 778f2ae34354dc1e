#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "split/join_batch.h"
#include "split/split_job.h"
#include "system/files.h"
#include "system/folder.h"
#include "tests/split/split_job_fixture.h"
#include "tests/support/unnamed_files_refused.h"

namespace {

using split::SizeUnit;
using test_support::FolderEntries;
using test_support::PatternBytes;
using test_support::ReadFile;
using test_support::UnnamedFilesRefused;
using What = UnnamedFilesRefused::What;

struct UnnamedCase {
  const char* name;
  What refused;
  bool namesUnnamedFiles;
  bool needsDescriptorLinks = false;  // named only by linking their descriptors
};

// Whether the kernel links a descriptor for the process that opened it: from 6.10, or with a
// privilege. Asked the way a run asks, which clears the flag when only /proc named the probe.
bool KernelLinksDescriptors(const std::string& folderPath) {
  const platform::Folder folder = platform::Folder::Open(folderPath);
  std::optional<platform::File> probe = platform::File::CreateUnnamedIn(folder, "probe");
  std::atomic<bool> descriptorLinkable = true;
  if (!probe || !probe->NameIn(folder, "probe", descriptorLinkable)) return false;
  ::unlinkat(folder.descriptor(), "probe", 0);
  return descriptorLinkable;
}

class UnnamedPieces : public test_support::SplitJobTest,
                      public testing::WithParamInterface<UnnamedCase> {};

// Many short pieces are made with no name and named whole, by their descriptors or through /proc,
// whichever the system allows; a folder that cannot have them so (vfat, or neither way to name
// them) has them created by their names, with the same pieces and the same lines.
TEST_P(UnnamedPieces, ManyShortPiecesComeOutTheSameWhereverTheyAreMade) {
  constexpr int kPieces = 300;
  const std::string source = PatternBytes(kPieces);
  if (GetParam().needsDescriptorLinks && !KernelLinksDescriptors(programFolder())) {
    GTEST_SKIP() << "this kernel links no descriptor for an unprivileged process (before 6.10)";
  }
  const UnnamedFilesRefused refusal(GetParam().refused);
  ASSERT_EQ(job_.Run(RequestFor(source, "1", SizeUnit::Bytes)), split::SplitOutcome::Completed)
      << host_.status.back();

  std::vector<std::string> expected{"JoinFile.bat"};
  for (int number = 1; number <= kPieces; ++number) {
    const std::string name = split::PieceName(number);
    expected.push_back(name);
    ASSERT_EQ(ReadFile(piecePath(name)), source.substr(number - 1, 1)) << name;
    ASSERT_EQ(host_.status.at(2 + number),
              "Split file " + split::PieceNumberText(number) + "  created  1 Bytes");
  }
  EXPECT_EQ(FolderEntries(destination()), expected) << "nothing else, no temporary";
  EXPECT_EQ(host_.status.back(), "Split process completed successfully");
  if (GetParam().namesUnnamedFiles) {
    EXPECT_EQ(UnnamedFilesRefused::Named(), kPieces) << "the pieces were created by name";
  } else {
    EXPECT_EQ(UnnamedFilesRefused::Named(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, UnnamedPieces,
    testing::Values(UnnamedCase{"NothingRefused", What::Nothing, true},
                    UnnamedCase{"NoUnnamedFiles", What::Creating, false},
                    // A kernel before 6.10, for a process without privilege.
                    UnnamedCase{"NoLinkOfADescriptor", What::LinkingDescriptors, true},
                    UnnamedCase{"NoProc", What::LinkingThroughProc, true, true},
                    UnnamedCase{"NeitherWayToNameThem", What::Naming, false}),
    [](const testing::TestParamInfo<UnnamedCase>& info) { return info.param.name; });

}  // namespace
