/*
 * Checks that output is written under a hidden temporary name beside its target and takes the
 * target's name on Publish. A PublishedFile is made, written through file() and then published or
 * left to go out of scope, and the listing of a fresh temporary folder shows which names remain.
 * An unpublished file is tidied away as its object ends, so the final listings are taken after
 * that scope closes. Listings are compared as whole vectors, so the expected names stand in sorted
 * order. Failures arrive as platform::Error, told apart by number.
 */
#include "system/published_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>

#include "system/error.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::Entries;
using test_support::Exists;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

TEST(PublishedFile, AppearsUnderItsNameOnlyWhenWhole) {
  TempFolder temp;
  {
    platform::PublishedFile output(temp / "out", "join");
    output.file().Write("all of it");
    const std::string temporary = output.temporaryName();
    EXPECT_TRUE(temporary.starts_with(".filesplit-join-") && temporary.ends_with(".partial"))
        << temporary;
    EXPECT_EQ(Entries(temp.path()), std::vector<std::string>{temporary});
    output.Publish();
  }
  EXPECT_EQ(Entries(temp.path()), std::vector<std::string>{"out"});
  EXPECT_EQ(ReadFile(temp / "out"), "all of it");

  {
    platform::PublishedFile abandoned(temp / "never", "join");
    abandoned.file().Write("part");
  }
  EXPECT_EQ(Entries(temp.path()), std::vector<std::string>{"out"}) << "an unpublished file goes";
}

TEST(PublishedFile, NeverReplacesWhatTookTheNameMeanwhile) {
  TempFolder temp;
  WriteFile(temp / "theirs", "theirs");
  // Each make runs between the constructor and Publish, so the name is free at first and taken at
  // the end. The dangling link is there because a check that follows links would call its name
  // free.
  for (const auto& [name, make] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"plain", [&] { WriteFile(temp / "plain", "mine"); }},
           {"link", [&] { ::symlink("theirs", (temp / "link").c_str()); }},
           {"dangling", [&] { ::symlink("nowhere", (temp / "dangling").c_str()); }}}) {
    platform::PublishedFile output(temp / name, "join");
    output.file().Write("joined");
    make();
    try {
      output.Publish();
      FAIL() << name << " was replaced";
    } catch (const platform::Error& error) {
      EXPECT_EQ(error.number(), platform::errors::kFileAlreadyExists) << name;
    }
  }
  // Contents matter as well as names: writing through link would have changed theirs, and writing
  // through dangling would have created nowhere.
  EXPECT_EQ(ReadFile(temp / "plain"), "mine");
  EXPECT_EQ(ReadFile(temp / "theirs"), "theirs");
  EXPECT_FALSE(Exists(temp / "nowhere"));
  EXPECT_EQ(Entries(temp.path()),
            (std::vector<std::string>{"dangling", "link", "plain", "theirs"}));
}

// What a killed join leaves is removed by the next one; what a running join holds locked is not,
// nor a file of another kind.
TEST(PublishedFile, RemovesTheLeftoversOfKilledRunsOnly) {
  TempFolder temp;
  WriteFile(temp / ".filesplit-join-dead01.partial", "left by a killed join");
  WriteFile(temp / ".filesplit-join-live01.partial", "a join still writing");
  WriteFile(temp / ".filesplit-other-dead01.partial", "another kind");
  WriteFile(temp / "filesplit-join-x.partial", "not hidden: not ours");
  // A flock belongs to the open file, not to the process, so this descriptor can stand for another
  // running join without a fork. It stays open until the output's scope has ended.
  const int running = ::open((temp / ".filesplit-join-live01.partial").c_str(), O_RDONLY);
  // A failed open gives -1, which flock refuses, so this one assertion covers both calls.
  ASSERT_EQ(::flock(running, LOCK_EX), 0);
  {
    platform::PublishedFile output(temp / "out", "join");
    output.Publish();
  }
  ::close(running);
  EXPECT_EQ(Entries(temp.path()), (std::vector<std::string>{".filesplit-join-live01.partial",
                                                            ".filesplit-other-dead01.partial",
                                                            "filesplit-join-x.partial", "out"}));
}

TEST(PublishedFile, AMissingFolderIsAnErrorNamingIt) {
  TempFolder temp;
  try {
    platform::PublishedFile output(temp / "none/out", "join");
    FAIL() << "made a file in a folder that is not there";
  } catch (const platform::Error& error) {
    EXPECT_EQ(error.number(), platform::errors::kFileNotFound);
    EXPECT_NE(error.description().find(temp / "none"), std::string::npos) << error.description();
  }
}

}  // namespace
