#pragma once

#include <string>

#include "tests/support/small_file_system.h"
#include "tests/support/temp_folder.h"

namespace test_support {

// An empty folder that this process cannot write in, as the folder of a program copied where the
// user may not write. A user loses write permission on it (mode 0555); root, whom modes do not
// stop, gets a read-only file system mounted on it, in a mount namespace of the calling thread's
// own so that no other process sees it. Where neither works, `whyNot()` says why.
class ReadOnlyFolder {
 public:
  ReadOnlyFolder();
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  const std::string& path() const { return path_; }
  // Empty when the folder is read-only.
  const std::string& whyNot() const { return whyNot_; }

 private:
  std::string MountReadOnly();

  TempFolder parent_;
  std::string path_;
  std::string whyNot_;
  SmallFileSystem readOnlyRoom_;
};

}  // namespace test_support
