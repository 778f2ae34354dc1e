#pragma once

namespace test_support {

// A file system that makes no files without a name (O_TMPFILE), as vfat and most network ones,
// or a system with no /proc to name them through: while an UnnamedFilesRefused lives, the one or
// the other fails. Link the unnamed_files_refused library to use it.
class UnnamedFilesRefused {
 public:
  enum class What { Nothing, Creating, Naming };

  explicit UnnamedFilesRefused(What what);
  ~UnnamedFilesRefused();
  UnnamedFilesRefused(const UnnamedFilesRefused&) = delete;
  UnnamedFilesRefused& operator=(const UnnamedFilesRefused&) = delete;

  // How many files made without a name got one since this object was made.
  static int Named();
};

}  // namespace test_support
