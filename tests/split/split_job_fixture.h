#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "split/split_job.h"
#include "tests/split/recording_host.h"
#include "tests/support/temp_folder.h"

namespace test_support {

// A program folder and a source file in a temporary folder, and a job reporting to a
// RecordingHost.
class SplitJobTest : public testing::Test {
 public:
  // Writes the source "a.zip" and returns a request for it.
  split::SplitRequest RequestFor(const std::string& sourceBytes, const std::string& sizeText,
                                 split::SizeUnit unit) {
    WriteFile(sourcePath(), sourceBytes);
    split::SplitRequest request;
    request.sourcePath = sourcePath();
    request.sourceTitle = "a.zip";
    request.pieceSize = split::ReadPieceSize(sizeText, unit);
    request.destinationParent = programFolder();
    return request;
  }

  std::string programFolder() const { return temp_ / "program"; }
  std::string sourcePath() const { return temp_ / "a.zip"; }
  std::string destination(int n = 1) const {
    return programFolder() + "/SplitFile" + std::to_string(n);
  }
  std::string piecePath(const std::string& name, int folder = 1) const {
    return destination(folder) + "/" + name;
  }

 protected:
  void SetUp() override { ASSERT_EQ(::mkdir(programFolder().c_str(), 0755), 0); }

  TempFolder temp_;
  RecordingHost host_;
  split::SplitJob job_{host_};
};

// The names in `folder`, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::string> Without(std::vector<std::string> events, const std::string& drop) {
  std::erase(events, drop);
  return events;
}

}  // namespace test_support
