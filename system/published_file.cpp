#include "system/published_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "system/ending_signals.h"
#include "system/error.h"

namespace platform {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `fd` is still the file of that name in the folder: a cleaner may have taken the name
// away between its creation and its lock.
bool StillNamed(const Folder& folder, const std::string& name, int fd) {
  struct stat byName {};
  struct stat byDescriptor {};
  return ::fstatat(folder.descriptor(), name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &byDescriptor) == 0 && SameFile(byName, byDescriptor);
}

// Removes the temporaries of this kind that nobody holds locked: their writers were killed.
void RemoveLeftovers(const Folder& folder, const std::string& kind) {
  const int listing = ::dup(folder.descriptor());
  if (listing < 0) return;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  ::rewinddir(entries);
  const std::string prefix = TemporaryPrefix(kind);
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    if (!name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
    const int fd = ::openat(folder.descriptor(), name.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(folder, name, fd)) {
      ::unlinkat(folder.descriptor(), name.c_str(), 0);
    }
    ::close(fd);
  }
  ::closedir(entries);
}

std::string RandomLetters() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string letters(6, ' ');
  for (char& letter : letters) letter = kLetters[pick(generator)];
  return letters;
}

}  // namespace

std::string TemporaryPrefix(const std::string& kind) { return ".filesplit-" + kind + "-"; }

PublishedFile::PublishedFile(const std::string& path, const std::string& kind)
    : folder_(Folder::Open(FolderOf(path))), name_(FileNameOf(path)), path_(path) {
  RemoveLeftovers(folder_, kind);
  CreateTemporary(kind);
}

PublishedFile::PublishedFile(const Folder& folder, const std::string& name, const std::string& kind)
    : folder_(folder.Duplicate()), name_(name), path_(folder.PathOf(name)) {
  CreateTemporary(kind);
}

void PublishedFile::CreateTemporary(const std::string& kind) {
  for (int attempt = 0;; ++attempt) {
    const std::string name = TemporaryPrefix(kind) + RandomLetters() + kTemporarySuffix;
    try {
      temporary_.emplace(folder_, name);
    } catch (const Error& error) {
      if (error.number() == errors::kFileAlreadyExists && attempt < 100) continue;
      throw;
    }
    const int fd = temporary_->file().descriptor();
    // Another run's cleaning may have caught the temporary before it was locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(folder_, name, fd)) {
      temporary_->file().ShowAs(path_);
      return;
    }
    temporary_.reset();
    if (attempt >= 100) {
      throw ClassicError(errors::kPathFileAccessError,
                         "creating a temporary file in '" + folder_.path() + "'");
    }
  }
}

PublishedFile::~PublishedFile() {
  if (!published_ && temporary_) temporary_->Remove();
  if (lock_ >= 0) ::close(lock_);
}

void PublishedFile::KeepLock() {
  // The lock goes with the last descriptor of the file, so one is kept until the temporary has
  // its name and has lost its own.
  lock_ = ::dup(file().descriptor());
  if (lock_ < 0) throw SystemError(errno, "writing", folder_.PathOf(temporaryName()));
}

void PublishedFile::CloseUnsynced() {
  KeepLock();
  file().Close();
}

void PublishedFile::Publish() {
  if (file().is_open()) {
    KeepLock();
    file().SyncData();
    file().Close();
  }
  const EndingSignalsDeferred deferred;
  const int dir = folder_.descriptor();
  const char* temporary = temporaryName().c_str();
  if (::linkat(dir, temporary, dir, name_.c_str(), 0) != 0) {
    const int error = errno;
    // Some file systems (FAT, some network and FUSE ones) have no hard links, but can rename
    // without replacing.
    const bool noLinks = error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
    if (!noLinks || ::renameat2(dir, temporary, dir, name_.c_str(), RENAME_NOREPLACE) != 0) {
      throw SystemError(noLinks ? errno : error, "creating", path_);
    }
    published_ = true;
    ClearUnfinished(folder_, temporary);
  } else {
    published_ = true;
    temporary_->Remove();
  }
  folder_.Sync();
}

}  // namespace platform
