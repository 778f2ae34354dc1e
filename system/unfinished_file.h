#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "system/files.h"

namespace platform {

class Folder;

// A new file in a folder, marked unfinished (see ending_signals.h) from the moment it exists
// until it is finished: a process ended on purpose in between takes it away, so that no cut-off
// copy stays behind looking like a whole one.
class UnfinishedFile {
 public:
  // Creates `name` in `folder` as File::CreateNewIn does. `folder` must outlive this object.
  UnfinishedFile(const Folder& folder, std::string name);
  // Gives `unnamed` (from File::CreateUnnamedIn, written or not) the name `name` in `folder` and
  // marks it, as the constructor marks a file it creates (`descriptorLinkable` as File::NameIn
  // takes it). None, naming nothing, when File::NameIn cannot: the unnamed file then goes when
  // it closes.
  static std::unique_ptr<UnfinishedFile> Naming(const Folder& folder, std::string name,
                                                File&& unnamed,
                                                std::atomic<bool>& descriptorLinkable);
  // Clears the mark and leaves the file as it is: after a failure that the run reports, what
  // was written stays for the user to see.
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

  File& file() { return file_; }
  const std::string& name() const { return name_; }
  // Closes the file, raising a failure that only shows at close, and lets it stay.
  void Finish();
  // Removes the file now.
  void Remove() noexcept;

 private:
  UnfinishedFile(const Folder& folder, std::string name, File&& unnamed);

  const Folder& folder_;
  std::string name_;
  File file_;
  bool marked_ = true;  // clearing a mark takes a hold: once is enough
};

}  // namespace platform
