/*
 * Ties a file's name in a folder to its unfinished mark, deferring ending signals while the name
 * is given or removed. A file is either created under its name or, through Naming, opened first
 * and named later. Finish and Remove clear the mark, and the destructor does so if it is still
 * set.
 */
#include "system/unfinished_file.h"

#include <fcntl.h>
#include <unistd.h>

#include "system/ending_signals.h"
#include "system/folder.h"

namespace platform {

namespace {

// No ending signal may come between the creation and the mark, or the file would stay unmarked.
File CreateMarked(const Folder& folder, const std::string& name) {
  const EndingSignalsDeferred deferred;
  File file = File::CreateNewIn(folder, name);
  MarkUnfinished(folder, name.c_str());
  return file;
}

}  // namespace

// file_ is declared after folder_ and name_, so both are set when CreateMarked uses them.
UnfinishedFile::UnfinishedFile(const Folder& folder, std::string name)
    : folder_(folder), name_(std::move(name)), file_(CreateMarked(folder_, name_)) {}

// marked_ starts false, so an object dropped before it gets its name clears no mark.
UnfinishedFile::UnfinishedFile(const Folder& folder, std::string name, File&& unnamed)
    : folder_(folder), name_(std::move(name)), file_(std::move(unnamed)), marked_(false) {}

std::unique_ptr<UnfinishedFile> UnfinishedFile::Naming(const Folder& folder, std::string name,
                                                       File&& unnamed,
                                                       std::atomic<bool>& descriptorLinkable) {
  // Made whole first, so that nothing can fail between the name and the mark.
  std::unique_ptr<UnfinishedFile> named(
      new UnfinishedFile(folder, std::move(name), std::move(unnamed)));
  const EndingSignalsDeferred deferred;
  if (!named->file_.NameIn(folder, named->name_, descriptorLinkable)) return nullptr;
  MarkUnfinished(folder, named->name_.c_str());
  named->marked_ = true;
  return named;
}

UnfinishedFile::~UnfinishedFile() {
  if (marked_) ClearUnfinished(folder_, name_.c_str());
}

void UnfinishedFile::Finish() {
  // If Close throws, marked_ is still true and the destructor clears the mark.
  file_.Close();
  ClearUnfinished(folder_, name_.c_str());
  marked_ = false;
}

void UnfinishedFile::Remove() noexcept {
  // Keeps an ending signal from coming between the removal of the name and the clearing of its
  // mark.
  const EndingSignalsDeferred deferred;
  ::unlinkat(folder_.descriptor(), name_.c_str(), 0);
  ClearUnfinished(folder_, name_.c_str());
  marked_ = false;
}

}  // namespace platform
