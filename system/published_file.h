#pragma once

#include <optional>
#include <string>

#include "system/folder.h"
#include "system/unfinished_file.h"

namespace platform {

// A file that appears under its name only when it is whole, as cp and rsync publish theirs: the
// bytes go into a temporary file beside it, ".filesplit-<kind>-XXXXXX.partial", which is linked
// to the name when finished, so that a file that is already there is never replaced.
//
// The temporary is marked unfinished (an ending signal removes it) and locked with flock while
// it is written. Only a process killed outright leaves one behind; the next PublishedFile of the
// same kind in that folder removes every such leftover whose lock it can take, and never the
// temporary of a run still going.
class PublishedFile {
 public:
  // Opens the folder of `path` (a symbolic link to a folder counts, as the user named it),
  // clears the leftovers, and creates the temporary.
  PublishedFile(const std::string& path, const std::string& kind);
  // The same for `name` in a folder this run made and holds open: nobody else writes in it, so
  // there are no leftovers to look for among its files.
  PublishedFile(const Folder& folder, const std::string& name, const std::string& kind);
  // Removes the temporary unless the file was published.
  ~PublishedFile();
  PublishedFile(const PublishedFile&) = delete;
  PublishedFile& operator=(const PublishedFile&) = delete;

  File& file() { return temporary_->file(); }
  const std::string& temporaryName() const { return temporary_->name(); }
  // Closes the temporary without syncing it, for a caller that syncs the whole file system
  // (Folder::SyncFileSystem) before Publish: one wait then puts this file on the disk together
  // with everything written beside it. Until Publish the temporary keeps its lock.
  void CloseUnsynced();
  // Syncs and closes the temporary (unless CloseUnsynced came first), gives it the name and syncs
  // the folder, so that the name is never found on the disk without every byte behind it. A
  // file that took the name meanwhile is left alone and raises "File already exists".
  void Publish();

 private:
  void CreateTemporary(const std::string& kind);
  // Keeps a descriptor, and with it the lock, for when the writing one is closed.
  void KeepLock();

  Folder folder_;
  std::string name_;
  std::string path_;
  std::optional<UnfinishedFile> temporary_;
  int lock_ = -1;  // holds the temporary's lock after its writing descriptor is closed
  bool published_ = false;
};

// The prefix and suffix of a temporary of this kind: ".filesplit-join-" and ".partial".
std::string TemporaryPrefix(const std::string& kind);
inline constexpr const char* kTemporarySuffix = ".partial";

}  // namespace platform
