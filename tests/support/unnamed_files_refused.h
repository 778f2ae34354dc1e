#pragma once

namespace test_support {

// A file system that makes no files without a name (O_TMPFILE), as vfat and most network ones, a
// kernel that links no descriptor for its opener (before 6.10, unprivileged), or a system with no
// /proc to name them through: while an UnnamedFilesRefused lives, those fail. Link the
// unnamed_files_refused library to use it.
class UnnamedFilesRefused {
 public:
  enum class What {
    Nothing,
    Creating,            // no file is made without a name
    LinkingDescriptors,  // a descriptor is not linked (AT_EMPTY_PATH)
    LinkingThroughProc,  // there is no /proc/self/fd
    Naming,              // neither way names one
  };

  explicit UnnamedFilesRefused(What what);
  ~UnnamedFilesRefused();
  UnnamedFilesRefused(const UnnamedFilesRefused&) = delete;
  UnnamedFilesRefused& operator=(const UnnamedFilesRefused&) = delete;

  // How many files made without a name got one, either way, since this object was made.
  static int Named();
};

}  // namespace test_support
