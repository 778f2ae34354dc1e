#pragma once

#include <string>

// A folder held open by its descriptor, so that the files a run makes in it land in that very
// folder even when someone renames it or puts a link in its place while the run goes on.
namespace platform {

class Folder {
 public:
  // Opens the folder a user named; a symbolic link to a folder counts.
  static Folder Open(const std::string& path);
  // Opens a folder this program has just made, never through a symbolic link: a link found at
  // its name means someone swapped it, and the run must not write where the link points.
  static Folder OpenWithoutFollowing(const std::string& path);

  Folder(Folder&& other) noexcept;
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  // A second hold on the same folder, for an owner of its own.
  Folder Duplicate() const;
  // The same folder opened anew: a sync through it tells its failures to it alone, as each
  // opening of a folder is told of them apart.
  Folder Reopen() const;

  int descriptor() const { return fd_; }
  // The path the folder was opened by, for messages: "<path>/<name>" names a file in it.
  const std::string& path() const { return path_; }
  std::string PathOf(const std::string& name) const;
  // Whether anything at all has this name in the folder; a symbolic link counts, wherever it
  // points.
  bool Holds(const std::string& name) const;

  // Waits until the folder's entries (names given, taken away) are on the disk.
  void Sync() const;
  // Waits until everything written to the folder's file system is on the disk: one wait for the
  // data of every file a run made in it, however many, where a sync of each would wait for each.
  void SyncFileSystem() const;
  // Removes the folder if it is empty and its path still names it; a folder that holds anything,
  // or one put in its place, stays.
  void RemoveIfEmpty() const noexcept;

 private:
  Folder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  static Folder OpenWith(const std::string& path, int extraFlags);
  int fd_ = -1;
  std::string path_;
};

}  // namespace platform
