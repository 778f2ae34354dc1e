// Where a split from the window puts its SplitFile<N> folder, seen in its status lines and on disk.
#include "tests/app/window_fixture.h"
#include "tests/support/read_only_folder.h"

namespace app::testing {
namespace {

using test_support::Entries;
using test_support::Exists;

// The source folder is new for each test, so the first folder made in it is number 1.
class WherePiecesGoTest : public MainWindowTest {
 protected:
  // Splits a 2,500-byte source in 1 KB pieces and answers the lines of the run.
  QStringList SplitBesideTheSource() {
    // With 1,024 bytes to the KB this gives pieces of 1024, 1024 and 452 bytes, hence the three
    // piece files expected below.
    Prepare(SourceFile(2500, "film.bin"), "1", 1);
    Click(window.cSplit());
    frmProgress* progress = window.ProgressWindow();
    // No progress window gives an empty list, so the size assertion in the test fails before
    // lines[1] is read.
    return progress == nullptr ? QStringList() : Lines(*progress);
  }
  std::string BesideTheSource() const { return sources / "SplitFile1"; }
};

TEST_F(WherePiecesGoTest, AnInstalledProgramSplitsBesideTheSourceThoughItsFolderIsWritable) {
  // The program's folder is a writable temporary one here, so this flag alone has to send the
  // pieces to the source.
  services.installed = true;
  const QStringList lines = SplitBesideTheSource();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[1], QString::fromStdString(BesideTheSource()) + "/  created");
  EXPECT_EQ(lines.last(), "Split process completed successfully");
  EXPECT_EQ(Entries(BesideTheSource()),
            (std::vector<std::string>{"JoinFile.bat", "SplitFile.001", "SplitFile.002",
                                      "SplitFile.003"}));
  EXPECT_TRUE(Entries(applicationFolder.path()).empty()) << "nothing goes beside the program";
}

TEST_F(WherePiecesGoTest, AProgramInAFolderTheUserCannotWriteSplitsBesideTheSource) {
  const test_support::ReadOnlyFolder program;
  // Where such a folder cannot be had, the test is skipped with the reason instead of failing.
  if (!program.whyNot().empty()) GTEST_SKIP() << program.whyNot();
  platform::TheServices().applicationFolder = [&] {
    return QString::fromStdString(program.path());
  };
  const QStringList lines = SplitBesideTheSource();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[1], QString::fromStdString(BesideTheSource()) + "/  created");
  EXPECT_EQ(lines.last(), "Split process completed successfully");
  EXPECT_TRUE(Exists(BesideTheSource() + "/SplitFile.003"));
}

TEST_F(WherePiecesGoTest, AProgramInAWritableFolderOfItsOwnKeepsThePiecesBesideItself) {
  const QStringList lines = SplitBesideTheSource();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[1], Folder(1) + "/  created");
  EXPECT_FALSE(Exists(BesideTheSource()));
}

}  // namespace
}  // namespace app::testing
