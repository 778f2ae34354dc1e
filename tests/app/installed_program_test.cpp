// Where the pieces go for the program as it is laid out on a machine: copied into a folder of
// its own, or installed into the install folder. A probe built from the window's own code stands
// in for the program, copied where the program would be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "system/install_folder.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/run_program.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;

// Copies the probe into `folder` and asks it where a split of `source` goes.
std::string AskCopyIn(const std::string& folder, const std::string& source) {
  const std::string copy = folder + "/filesplit";
  std::filesystem::copy_file(FILESPLIT_PROBE, copy,
                             std::filesystem::copy_options::overwrite_existing);
  ::chmod(copy.c_str(), 0755);
  const test_support::ProgramResult result = test_support::RunProgram(copy, {source}, "/");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

// Sets an environment variable for as long as it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(InstalledProgram, AnUnpackedCopyInAWritableFolderKeepsThePiecesBesideItself) {
  // As `dpkg-deb -x` leaves a package: the same bin folder, but not where it was installed.
  const TempFolder root, source;
  const std::string bin = root / "usr/bin";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(AskCopyIn(bin, source / "film.bin"), bin + "\n");
}

TEST(InstalledProgram, TheInstalledProgramSplitsBesideTheSourceAndElseAtHomeEvenForRoot) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "laying a program into " << platform::InstallBinFolder()
                 << " without touching the machine takes root and a mount namespace";
  }
  const std::string install = platform::InstallBinFolder();
  if (!std::filesystem::is_directory(install)) GTEST_SKIP() << install << " does not exist";
  // The install folder hidden under an empty one that only this test and its children see.
  if (std::string why = test_support::UsePrivateMounts(); !why.empty()) GTEST_SKIP() << why;
  test_support::SmallFileSystem emptyInstall;
  // Room for the probe, which the sanitizers make large.
  if (std::string why = emptyInstall.Mount(install, std::size_t{256} << 20); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const TempFolder source, home;
  const ScopedEnvironment homeVariable("HOME", home.path());
  EXPECT_EQ(AskCopyIn(install, source / "film.bin"), source.path() + "\n");
  {
    const test_support::ReadOnlyFolder readOnlySource;
    ASSERT_EQ(readOnlySource.whyNot(), "");
    EXPECT_EQ(AskCopyIn(install, readOnlySource.path() + "/film.bin"), home.path() + "\n");
  }
}

}  // namespace
